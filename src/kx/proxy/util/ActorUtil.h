#pragma once
// Actor rules computed on the client: stamina, working state, level curve, completions and
// stars. Times are read by the caller: `serverMs` from the server clock, `deviceMs` from the
// device's wall clock, both in milliseconds.

#include <cstdint>
#include <string>

#include "kx/proxy/vo/ActorVO.h"

class ActorUtil {
 public:
  // Stamina now: one point per 10 minutes since hp_update_time, between 0 and getMaxHP.
  static int getHP(const ActorVO& actor, std::int64_t serverMs);
  static int getMaxHP(const ActorVO& actor);

  // ActorStatus: idle unless the status says working and its end time lies ahead on the
  // device clock; a zero end time counts as idle.
  static int getStatus(const ActorVO& actor, std::int64_t deviceMs);
  static std::string getActorStatus(const ActorVO& actor, std::int64_t deviceMs);

  // Experience the next level needs; 0 for an actor not yet owned.
  static double getUpgradeExp(const ActorVO& actor);

  // Completion of kind 1 to 4 at the actor's level and growth (whole-valued).
  static double getcompletion(const ActorVO& actor, int k);
  static double getcompletion1(const ActorVO& actor) { return getcompletion(actor, 1); }
  static double getcompletion2(const ActorVO& actor) { return getcompletion(actor, 2); }
  static double getcompletion3(const ActorVO& actor) { return getcompletion(actor, 3); }
  static double getcompletion4(const ActorVO& actor) { return getcompletion(actor, 4); }

  // Stars 0 to 9 from the mean talent and the growth of an actor or an actor table row.
  template <class R>
  static int getActorStar(const R& record) {
    const double sum = static_cast<double>(record.talent1) + record.talent2 + record.talent3 + record.talent4;
    return actorStar(sum / 4, record.growth);
  }
  static int actorStar(double meanTalent, double growth);
};
