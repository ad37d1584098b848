#pragma once
// Actor rules computed on the client: stamina, working state, level curve, completions and
// stars. Time-dependent rules take the time in milliseconds (`serverMs` on the server clock,
// `deviceMs` on the device's wall clock) or, without it, read ModelClock.

#include <cstdint>
#include <string>
#include <string_view>

#include "kx/proxy/util/ModelClock.h"
#include "kx/proxy/util/TableRows.h"
#include "kx/proxy/vo/ActorTalentDB.h"
#include "kx/proxy/vo/ActorVO.h"
#include "kx/proxy/vo/TableText.h"

class ActorUtil {
 public:
  // Stamina now: one point per 10 minutes since hp_update_time, between 0 and getMaxHP.
  static int getHP(const ActorVO& actor, std::int64_t serverMs);
  static int getHP(const ActorVO& actor) { return getHP(actor, ModelClock::serverMs()); }
  static int getMaxHP(const ActorVO& actor);

  // ActorStatus: idle unless the status says working and its end time lies ahead on the
  // device clock; a zero end time counts as idle.
  static int getStatus(const ActorVO& actor, std::int64_t deviceMs);
  static std::string getActorStatus(const ActorVO& actor, std::int64_t deviceMs);
  static int getStatus(const ActorVO& actor) { return getStatus(actor, ModelClock::deviceMs()); }
  static std::string getActorStatus(const ActorVO& actor) { return getActorStatus(actor, ModelClock::deviceMs()); }

  // Experience the next level needs; 0 for an actor not yet owned.
  static double getUpgradeExp(const ActorVO& actor);

  // Completion of kind 1 to 4 at the actor's level and growth (whole-valued).
  static double getcompletion(const ActorVO& actor, int k);
  static double getcompletion1(const ActorVO& actor) { return getcompletion(actor, 1); }
  static double getcompletion2(const ActorVO& actor) { return getcompletion(actor, 2); }
  static double getcompletion3(const ActorVO& actor) { return getcompletion(actor, 3); }
  static double getcompletion4(const ActorVO& actor) { return getcompletion(actor, 4); }

  // Bonus kinds of special talents: 1 to 4 the talents, 12 the proficiencies.
  static constexpr int PROFICIENCY_BONUS = 12;

  // The row of table actor_talent with this talent_id, or null.
  template <class Table>
  static const ActorTalentDB* actorTalent(int talentId, const Table& talents) {
    return tablerows::findKeyed(talents, &ActorTalentDB::talent_id, talentId);
  }

  // The largest bonus of `kind` among the actor's special talents, cut to an integer (so a
  // bonus below 1 counts as none); 0 when none gives one. Ids without a row are passed over.
  template <class Table>
  static int talent_add(const ActorVO& actor, int kind, const Table& talents) {
    bool found = false;
    double best = 0;
    for (std::string_view piece : tabletext::split(actor.talent, ',')) {
      const ActorTalentDB* t = actorTalent(tabletext::toInt(piece), talents);
      if (!t) continue;
      const std::pair<int, double> slots[] = {{t->add_1_type, t->add_1_value},
                                              {t->add_2_type, t->add_2_value},
                                              {t->add_3_type, t->add_3_value},
                                              {t->add_4_type, t->add_4_value}};
      for (const auto& [type, value] : slots)
        if (type == kind && (!found || value > best)) {
          best = value;
          found = true;
        }
    }
    return cutBonus(best);
  }

  // Talent k (1 to 4) with the bonus of the special talents, cut to an integer.
  template <class Table>
  static int get_talent(const ActorVO& actor, int k, const Table& talents) {
    return withBonus(talentOf(actor, k), talent_add(actor, k, talents));
  }

  // Proficiency of kind k with the proficiency bonus; 0 for an actor not yet owned.
  template <class Table>
  static double getProficiency(const ActorVO& actor, int k, const Table& talents) {
    if (actor.actor_sn == 0) return 0;
    return proficiencyOf(actor, k) * (1.0 + talent_add(actor, PROFICIENCY_BONUS, talents));
  }
  template <class Table>
  static double getProficiency1(const ActorVO& a, const Table& t) {
    return getProficiency(a, 1, t);
  }
  template <class Table>
  static double getProficiency2(const ActorVO& a, const Table& t) {
    return getProficiency(a, 2, t);
  }
  template <class Table>
  static double getProficiency3(const ActorVO& a, const Table& t) {
    return getProficiency(a, 3, t);
  }
  template <class Table>
  static double getProficiency4(const ActorVO& a, const Table& t) {
    return getProficiency(a, 4, t);
  }

  // The same over the table store's actor_talent table.
  static const ActorTalentDB* actorTalent(int talentId);
  static int talent_add(const ActorVO& actor, int kind);
  static int get_talent(const ActorVO& actor, int k);
  static double getProficiency1(const ActorVO& actor);
  static double getProficiency2(const ActorVO& actor);
  static double getProficiency3(const ActorVO& actor);
  static double getProficiency4(const ActorVO& actor);

  static int talentOf(const ActorVO& actor, int k);
  static int proficiencyOf(const ActorVO& actor, int k);

  // Stars 0 to 9 from the mean talent and the growth of an actor or an actor table row.
  template <class R>
  static int getActorStar(const R& record) {
    const double sum = static_cast<double>(record.talent1) + record.talent2 + record.talent3 + record.talent4;
    return actorStar(sum / 4, record.growth);
  }
  static int actorStar(double meanTalent, double growth);

 private:
  static int cutBonus(double bonus);
  static int withBonus(int value, int bonus);
};
