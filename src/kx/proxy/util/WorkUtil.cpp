/*
 * Works out the part-time job figures from the arguments alone, keeping no state between calls.
 * gains() feeds a cubic level curve through ceilTens() and adds the proficiency of the work type.
 * storedValue() and storedActor() are a pair, and the serial read back can be passed to
 * defaultActor() as its first choice.
 */
#include "kx/proxy/util/WorkUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "kx/proxy/type/ActorStatus.h"
#include "kx/proxy/util/ActorUtil.h"
#include "kx/proxy/vo/TableText.h"

namespace {

// A tenth of the share, rounded up to a multiple of ten: 522.5 gives ceil(5.225) * 10 = 60.
int ceilTens(double share) {
  const double v = std::ceil(share / 100) * 10;
  // Converting NaN or infinity to int is undefined and clamp does not remove NaN, so this test
  // comes first.
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::clamp<double>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

WorkUtil::Gains WorkUtil::gains(int level, double param, const WorkDB& work) {
  Gains g;
  g.proficiency = proficiency(work.work_type);
  // Proficiency is already set here, so it is granted even when the divisors leave the other gains
  // at 0.
  if (param == 0 || work.award_param == 0) return g;
  const double l = level;
  // Level 10 with param 10 and award_param 1 gives 10450 / 10 = 1045, so exp is 60 and money 30.
  const double x = (10 * l * l * l + 40 * l + 50) / param / work.award_param;
  g.exp = ceilTens(x * 0.5);
  g.money = ceilTens(x * 0.25);
  return g;
}

int WorkUtil::proficiency(int workType) {
  switch (workType) {
    case 1:
      return 5;
    case 2:
      return 8;
    case 3:
      return 12;
    default:
      return 0;
  }
}

int WorkUtil::maxCount(int stamina, int needHp) {
  if (needHp <= 0 || stamina <= 0) return 0;
  return stamina / needHp;
}

int WorkUtil::readCount(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::int64_t n = 0;
  // One above the int maximum, so that -2147483648 can still be read; a positive number is cut
  // back to the maximum at the end.
  constexpr std::int64_t kMost = std::int64_t{std::numeric_limits<int>::max()} + 1;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) n = std::min(kMost, n * 10 + (text[i] - '0'));
  if (negative) return static_cast<int>(-n);
  return static_cast<int>(std::min<std::int64_t>(n, std::numeric_limits<int>::max()));
}

bool WorkUtil::levelAllowed(int workType, int level) {
  if (workType == 2) return level >= 10;
  if (workType == 3) return level >= 30;
  return true;
}

std::string WorkUtil::storedValue(int playerId, int actorSn) {
  return std::to_string(playerId) + "_actor_id_" + std::to_string(actorSn);
}

std::optional<int> WorkUtil::storedActor(std::string_view value) {
  const std::vector<std::string_view> fields = tabletext::split(value, '_');
  // "7_actor_id_42" splits into 7, actor, id and 42, so the serial is the fourth field.
  if (fields.size() < 4 || fields[3].empty()) return std::nullopt;
  int sn = 0;
  const auto [end, ec] = std::from_chars(fields[3].data(), fields[3].data() + fields[3].size(), sn);
  // The whole field must be a number: "42x" is refused rather than read as 42.
  if (ec != std::errc() || end != fields[3].data() + fields[3].size()) return std::nullopt;
  return sn;
}

std::shared_ptr<ActorVO> WorkUtil::defaultActor(const VOList<ActorVO>& actors, std::optional<int> storedSn,
                                                std::int64_t deviceMs) {
  std::shared_ptr<ActorVO> best;
  for (const auto& a : actors) {
    if (!a || ActorUtil::getStatus(*a, deviceMs) != ActorStatus::NORMAL) continue;
    // The stored actor wins at once whatever its level; if it is busy or absent, the loop falls
    // back to best, which stays null when nobody is idle.
    if (storedSn && a->actor_sn == *storedSn) return a;
    if (!best || a->level > best->level) best = a;
  }
  return best;
}
