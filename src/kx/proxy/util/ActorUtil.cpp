/*
 * Computes actor values from a record and a time passed in, keeping no state of its own. Stamina
 * and working state are derived from stored timestamps in seconds, scaled to milliseconds before
 * they are compared. Talent and proficiency calls without a table argument forward to the header's
 * templates with the store's table, and those templates come back here for the cutting and
 * clamping of bonuses. Star rating takes the lower of a talent band and a growth band.
 */
#include "kx/proxy/util/ActorUtil.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "kx/proxy/type/ActorStatus.h"
#include "kx/proxy/util/IntRange.h"
#include "kx/proxy/util/ModelTables.h"
#include "kx/util/AppUtil.h"

namespace {

constexpr std::int64_t kHpPeriodMs = 600'000;

// Upper ends (included) of bands 1 to 9.
constexpr std::array<double, 9> kTalentBands{1200, 2000, 2300, 2600, 3000, 3400, 3900, 4500, 5000};
// Bands 1 to 8; every growth above the last is band 9.
constexpr std::array<double, 8> kGrowthBands{1.4, 1.6, 1.8, 2, 3, 3.2, 3.5, 3.9};

// Returns the 1-based position of the first upper end that v does not exceed, so bands must
// ascend. With kTalentBands, 2300 gives 3 and 2301 gives 4.
template <std::size_t N>
int bandOf(double v, const std::array<double, N>& bands, int above) {
  for (std::size_t i = 0; i < N; ++i)
    if (v <= bands[i]) return static_cast<int>(i) + 1;
  return above;
}

// C++ division rounds toward zero; this rounds down, so -1 over 600000 gives -1 and not 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

// With hp 50 stored at second 1000 and serverMs 2200000, two full periods have passed and the
// result is 52. An update time ahead of the server clock gives negative periods and lowers the
// result, which the final max keeps from going below 0.
int ActorUtil::getHP(const ActorVO& actor, std::int64_t serverMs) {
  const std::int64_t periods = floorDiv(serverMs - std::int64_t{actor.hp_update_time} * 1000, kHpPeriodMs);
  std::int64_t hp = std::int64_t{actor.hp} + periods;
  hp = std::min<std::int64_t>(hp, getMaxHP(actor));
  return kxrange::clampInt(std::max<std::int64_t>(hp, 0));
}

int ActorUtil::getMaxHP(const ActorVO& actor) { return kxrange::clampInt(100 + 2 * std::int64_t{actor.level}); }

int ActorUtil::getStatus(const ActorVO& actor, std::int64_t deviceMs) {
  if (actor.status == ActorStatus::NORMAL || actor.status_time < 1) return ActorStatus::NORMAL;
  // An end time equal to now already counts as idle. Widening before the multiplication keeps
  // seconds times 1000 from overflowing int.
  return std::int64_t{actor.status_time} * 1000 > deviceMs ? ActorStatus::WORK : ActorStatus::NORMAL;
}

std::string ActorUtil::getActorStatus(const ActorVO& actor, std::int64_t deviceMs) {
  return AppUtil::getLang("@ui.status_" + std::to_string(getStatus(actor, deviceMs)));
}

// Level 1 needs 10 * 8 + 40 * 2 + 50 = 210. The cube is taken in double because it would overflow
// int at high levels.
double ActorUtil::getUpgradeExp(const ActorVO& actor) {
  if (actor.actor_sn == 0) return 0;
  const double next = static_cast<double>(actor.level) + 1;
  return 10 * next * next * next + 40 * next + 50;
}

double ActorUtil::getcompletion(const ActorVO& a, int k) {
  double init = 0, talent = 0, added = 0;
  switch (k) {
    case 1:
      init = a.completion1_init, talent = a.talent1, added = a.completion1_add;
      break;
    case 2:
      init = a.completion2_init, talent = a.talent2, added = a.completion2_add;
      break;
    case 3:
      init = a.completion3_init, talent = a.talent3, added = a.completion3_add;
      break;
    case 4:
      init = a.completion4_init, talent = a.talent4, added = a.completion4_add;
      break;
    default:
      return 0;
  }
  const double level = a.level;
  const double growth = a.growth;
  // Only the level-dependent part is floored; the added points go on afterwards. With init 100,
  // talent 120, level 10, growth 12 and 5 added, this is 220 + 100 + 5 = 325.
  const double value =
      std::floor(init * (1 + level * growth / 100) + talent * std::pow(level, 1 + growth / 12) / 120) + added;
  // A record without a usable growth shows its base completion.
  if (value == 0 || !std::isfinite(value)) return init;
  return value;
}

namespace {
const DBMap<ActorTalentDB>& talents() { return modeltables::table(&DBUtil::actor_talent); }
}  // namespace

const ActorTalentDB* ActorUtil::actorTalent(int talentId) { return actorTalent(talentId, talents()); }
int ActorUtil::talent_add(const ActorVO& actor, int kind) { return talent_add(actor, kind, talents()); }
int ActorUtil::get_talent(const ActorVO& actor, int k) { return get_talent(actor, k, talents()); }
double ActorUtil::getProficiency1(const ActorVO& actor) { return getProficiency(actor, 1, talents()); }
double ActorUtil::getProficiency2(const ActorVO& actor) { return getProficiency(actor, 2, talents()); }
double ActorUtil::getProficiency3(const ActorVO& actor) { return getProficiency(actor, 3, talents()); }
double ActorUtil::getProficiency4(const ActorVO& actor) { return getProficiency(actor, 4, talents()); }

int ActorUtil::talentOf(const ActorVO& a, int k) {
  switch (k) {
    case 1:
      return a.talent1;
    case 2:
      return a.talent2;
    case 3:
      return a.talent3;
    case 4:
      return a.talent4;
  }
  return 0;
}

int ActorUtil::proficiencyOf(const ActorVO& a, int k) {
  switch (k) {
    case 1:
      return a.proficiency1;
    case 2:
      return a.proficiency2;
    case 3:
      return a.proficiency3;
    case 4:
      return a.proficiency4;
  }
  return 0;
}

int ActorUtil::cutBonus(double bonus) { return kxrange::cutInt(bonus); }

// The bonus is a multiplier on top of the value itself: 300 with bonus 2 gives 900, and bonus 0
// leaves 300.
int ActorUtil::withBonus(int value, int bonus) {
  return kxrange::clampInt(std::int64_t{value} * (1 + std::int64_t{bonus}));
}

int ActorUtil::actorStar(double meanTalent, double growth) {
  // Written as negated comparisons so that NaN also ends here with 1 star.
  if (!(meanTalent > 0) || !(growth > 0)) return 1;
  // A mean above 5000 gives band 0, and so 0 stars whatever the growth. Otherwise the weaker side
  // decides: mean 2500 is band 4, growth 1.7 is band 3, giving 3 stars.
  const int talentBand = bandOf(meanTalent, kTalentBands, 0);
  const int growthBand = bandOf(growth, kGrowthBands, 9);
  return std::min(talentBand, growthBand);
}
