// The stand-in's department upgrades: which department may rise, what it costs, the refusals
// that change nothing, and an ended upgrade counted exactly once, by the clock or a speed-up.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "standin/Gateway.h"
#include "standin/Limits.h"
#include "standin/Standin.h"
#include "unit/tools/standin/SignedIn.h"

namespace {

using Json = nlohmann::json;
// The moment the expected end times are counted from. It has to equal the fixture's starting
// clock: an upgrade started before `now` is moved must end at kT + 3600.
constexpr long long kT = 2000000000;
using standintest::Reply;

class StandinPresident : public standintest::SignedIn {
 protected:
  // Levels of departments 1 to 5 with no upgrade running, plenty of money and prestige, and
  // whatever `extra` sets.
  void company(std::array<int, 5> levels, const Json& extra = Json::object()) {
    // Both amounts exceed what the upgrades in these tests ask for, so a case is refused for money
    // or prestige just when `extra` lowers them.
    Json player = {{"money", 1000000}, {"prestige", 5000}};
    // Departments count from 1 and the array from 0, so department 1 takes levels[0] and
    // department 5 takes levels[4].
    for (int d = 1; d <= 5; ++d) {
      player["department" + std::to_string(d)] = levels[static_cast<std::size_t>(d - 1)];
      player["department" + std::to_string(d) + "_uptime"] = 0;
    }
    // Merged last so that a field in `extra` wins over the default: {"money", 179999} replaces the
    // 1000000, and a given uptime replaces the 0.
    player.update(extra);
    server->seedPlayer("player", {{"player", player}});
  }
  Json record() { return state()["player"]; }
  // The account lookup is dereferenced unchecked, so the account "player" must already exist when
  // this is called.
  standin::Player& me() { return server->world().playerFor(server->world().accounts.byName("player")->id, "1"); }
  int level(int d) { return standin::departmentLevel(server->world(), me(), static_cast<standin::Department>(d)); }
  long long actorCap() { return standin::companyLimit(server->world(), me(), standin::Limit::Actors); }
};

// With the office at 3 and the rest at 3, department 1 may rise and department 2 gets error 4.
// Once the office is at 4 and the rest at 3, the roles swap: department 5 may rise and the office
// gets error 4.
TEST_F(StandinPresident, TheOfficeRisesFirstAndTheOthersFollowUpToItsLevel) {
  struct Case {
    std::array<int, 5> levels;
    int department;
    int errNo;
  };
  // Departments 0 and 6 sit just outside the range and give error 1. Level 10 is the top:
  // department 4 at 10 beside an office at 10 gives 3, not 4, so the maximum is reported ahead of
  // the comparison with the office.
  const Case cases[] = {
      {{3, 3, 3, 3, 3}, 1, 0},      {{3, 3, 3, 3, 3}, 2, 4}, {{4, 3, 3, 3, 3}, 1, 4},      {{4, 3, 3, 3, 3}, 5, 0},
      {{4, 4, 3, 4, 4}, 3, 0},      {{0, 0, 0, 0, 0}, 1, 0}, {{10, 10, 10, 10, 10}, 1, 3}, {{10, 9, 10, 10, 10}, 2, 0},
      {{10, 10, 10, 10, 10}, 4, 3}, {{3, 3, 3, 3, 3}, 0, 1}, {{3, 3, 3, 3, 3}, 6, 1},
  };
  for (const Case& c : cases) {
    // Seeding again for each case puts the five end times back to 0, so an upgrade started by the
    // case before cannot turn the next one into "already running".
    company(c.levels);
    Reply r = call("Vr_player.upgrade_department", {c.department});
    EXPECT_EQ(r.errNo(), c.errNo) << "department " << c.department << " at " << c.levels[0] << ": " << r.errMsg();
  }
}

// The price follows the level being left: 4 * 60000 = 240000 for the office, and 4 * 30000 =
// 120000 for department 2.
TEST_F(StandinPresident, AnUpgradeTakesItsCostAndEndsInAnHour) {
  struct Case {
    int department;
    std::array<int, 5> levels;
    int cost;
  };
  for (const Case& c : {Case{1, {4, 4, 4, 4, 4}, 240000}, Case{2, {5, 4, 4, 4, 4}, 120000}}) {
    company(c.levels);
    Reply r = call("Vr_player.upgrade_department", {c.department});
    ASSERT_EQ(r.errNo(), 0) << r.errMsg();
    const std::string key = "department" + std::to_string(c.department);
    const rt::Value u = r.cmd().get("update_player");
    EXPECT_EQ(u.get("money").toInt(), 1000000 - c.cost) << key;
    EXPECT_EQ(u.get(key + "_uptime").toNumber(), static_cast<double>(kT + 3600)) << key;
    // The level in the reply is still the old one, because starting an upgrade sets just the end
    // time; the rise comes when that time has passed.
    EXPECT_EQ(u.get(key).toInt(), c.levels[static_cast<std::size_t>(c.department - 1)]) << "not raised yet";
    // The stored money is checked as well as the reply, so a charge that is announced but not
    // saved fails here.
    EXPECT_EQ(record()["money"], 1000000 - c.cost);
  }
}

TEST_F(StandinPresident, RefusalsSayWhyAndChangeNothing) {
  struct Case {
    const char* what;
    Json extra;
    int department;
    int errNo;
    const char* message;
  };
  // Four upgrades still running at the test's clock. Together with one job they make the five
  // processes that block a further upgrade at the end of this test.
  const Json fourRunning = {{"department2_uptime", kT + 100},
                            {"department3_uptime", kT + 100},
                            {"department4_uptime", kT + 100},
                            {"department5_uptime", kT + 100}};
  // The amounts are one short of the limit: an office at level 3 costs 3 * 60000 = 180000, so
  // 179999 fails, and 309 fails against the 310 named in the message.
  const Case cases[] = {
      {"its own upgrade runs", {{"department1_uptime", kT + 10}}, 1, 2, "PHP:该部门正在升级中"},
      {"too little money", {{"money", 179999}}, 1, 6, "PHP:资金不足"},
      {"too little prestige", {{"prestige", 309}}, 1, 7, "PHP:公司声望不足310"},
  };
  for (const Case& c : cases) {
    company({3, 3, 3, 3, 3}, c.extra);
    // Taken after seeding and before the call, so comparing the whole record afterwards catches a
    // partial change such as money charged before a later check refuses.
    const Json before = record();
    Reply r = call("Vr_player.upgrade_department", {c.department});
    EXPECT_EQ(r.errNo(), c.errNo) << c.what;
    EXPECT_EQ(r.errMsg(), c.message) << c.what;
    EXPECT_EQ(record(), before) << c.what;
  }
  // The office is at 3 and department 2 at 2, so the level rule allows the rise and prestige 0 is
  // the one thing that could stop it.
  company({3, 2, 2, 2, 2}, {{"prestige", 0}});
  EXPECT_EQ(call("Vr_player.upgrade_department", {2}).errNo(), 0) << "prestige is the office's condition only";

  company({3, 3, 3, 3, 3}, fourRunning);
  // This second seeding adds a job beside the four upgrades seeded above, which must survive it:
  // the limit is reached with 4 + 1 processes.
  server->seedPlayer("player", {{"work_list", {{{"work_sn", 9}, {"end_time", kT + 100}}}}});
  Reply r = call("Vr_player.upgrade_department", {1});
  EXPECT_EQ(r.errNo(), 5);
  EXPECT_EQ(r.errMsg(), "PHP:当前进程已满");
  EXPECT_EQ(record()["department1_uptime"], 0);
}

// The end is seen in two steps: `level` counts it as soon as the clock allows, and the next call
// writes it into the record.
TEST_F(StandinPresident, AnEndedUpgradeIsFoldedIntoTheLevelOnce) {
  company({3, 3, 3, 3, 3});
  const long long actorsBefore = actorCap();
  ASSERT_EQ(call("Vr_player.upgrade_department", {1}).errNo(), 0);
  EXPECT_EQ(level(1), 3);
  // Exactly the end time, not one second later, so an upgrade counts as ended when the clock
  // equals its end.
  now = static_cast<double>(kT + 3600);
  EXPECT_EQ(level(1), 4) << "counted once its end has passed, before any call folds it";
  Reply r = call("Vr_player.get_player_info");
  ASSERT_EQ(r.errNo(), 0);
  EXPECT_EQ(r.cmd().get("update_player").get("department1").toInt(), 4);
  EXPECT_EQ(r.cmd().get("update_player").get("department1_uptime").toInt(), 0);
  EXPECT_EQ(record()["department1"], 4);
  EXPECT_EQ(level(1), 4) << "the fold does not count the level again";
  // A second call finds the end time already cleared and so has no player change to report.
  EXPECT_TRUE(call("Vr_player.get_player_info").cmd().get("update_player").isUndefined()) << "folded once";
  EXPECT_GT(actorCap(), actorsBefore) << "the staff caps follow the office's level";
  // Department 2 may now follow, costing its own level 3.
  Reply next = call("Vr_player.upgrade_department", {2});
  ASSERT_EQ(next.errNo(), 0) << next.errMsg();
  // Both upgrades left level 3: 3 * 60000 = 180000 for the office and 3 * 30000 = 90000 for
  // department 2, leaving 730000.
  EXPECT_EQ(record()["money"], 1000000 - 180000 - 90000);
}

TEST_F(StandinPresident, ASpeedUpEndsTheUpgradeThroughTheSameFold) {
  company({0, 0, 0, 0, 0});
  ASSERT_EQ(call("Vr_player.upgrade_department", {1}).errNo(), 0);
  // The clock has not moved since the start, so the speed-up alone ends this upgrade.
  Reply r = call("Vr_player.clean_upgrade_status_time", {1});
  ASSERT_EQ(r.errNo(), 0) << r.errMsg();
  EXPECT_EQ(r.cmd().get("update_player").get("department1").toInt(), 2) << "a stored 0 counts as level 1";
  EXPECT_EQ(record()["department1_uptime"], 0);
  EXPECT_EQ(level(1), 2);
  EXPECT_NE(call("Vr_player.clean_upgrade_status_time", {1}).errNo(), 0) << "nothing left to speed up";
  // Well past the original end at kT + 3600. Had the speed-up left that time in the record, the
  // next call would fold it and raise the level to 3.
  now = static_cast<double>(kT + 7200);
  call("Vr_player.get_player_info");
  EXPECT_EQ(record()["department1"], 2) << "the old end time is not folded again";
}

}  // namespace
