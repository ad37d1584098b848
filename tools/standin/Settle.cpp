/*
 * Keeps the settling rules in the order they run, and defines the one that frees a scenarist whose
 * script is written.
 */
#include "standin/Settle.h"

#include "standin/CityCalls.h"
#include "standin/FilmCalls.h"
#include "standin/GoodsCalls.h"
#include "standin/PresidentCalls.h"
#include "standin/ResultCalls.h"
#include "standin/SearchCalls.h"
#include "standin/Updates.h"

namespace standin {

namespace {

constexpr int kScriptWriting = 0;
constexpr int kStaffIdle = 1;
constexpr int kStaffWorking = 2;

}  // namespace

const std::vector<SettleRule>& settleRules() {
  static const std::vector<SettleRule> rules = {
      settleScripts,
      settleFilms,
      settleSearches,
      settleResults,
      // After every rule that reads ended burns: it drops them.
      settleBurns,
      settleCityWorld,
      settleUpgrades,
  };
  return rules;
}

void settleScripts(World& world, Player& player, rt::Value& cmd) {
  const std::int64_t now = world.now();
  for (const nlohmann::json& film : player.list("film_list")) {
    std::int64_t end = film.value("status_time", std::int64_t{0});
    // An end time of 0 means no writing is under way.
    if (film.value("status", -1) != kScriptWriting || end == 0 || end > now) continue;
    for (nlohmann::json& s : player.list("scenarist_list")) {
      // The differing defaults, -1 and 0, keep two records without a serial from matching. The
      // film stays in status 0 past its end, so only the working check keeps a freed scenarist
      // from being sent again.
      if (s.value("scenarist_sn", std::int64_t{-1}) != film.value("scenarist_sn", std::int64_t{0}) ||
          s.value("status", 0) != kStaffWorking)
        continue;
      s["status"] = kStaffIdle;
      s["status_time"] = 0;
      addToUpdate(cmd, "update_scenarist", s);
    }
  }
}

}  // namespace standin
