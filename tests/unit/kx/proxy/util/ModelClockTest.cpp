/*
 * Checks which clock each rule reads when the caller passes no time. Department levels, the
 * proxy's limits and an actor's working state follow the device clock; a director's state, stamina
 * and due results follow the server clock. The test moves one clock at a time, so a rule tied to
 * the wrong one gives a different answer.
 */
#include <gtest/gtest.h>

#include "kx/proxy/UserProxy.h"
#include "kx/proxy/util/ActorUtil.h"
#include "kx/proxy/util/DepartmentUtil.h"
#include "kx/proxy/util/DirectoryUtil.h"
#include "kx/proxy/util/ModelClock.h"
#include "kx/proxy/util/WorkResultUtil.h"
#include "kx/util/AppUtil.h"
#include "support/Values.h"

namespace {
using kxtest::kNowSec;

struct ModelClocks : ::testing::Test {
  rt::ManualClock device{kxtest::kNowMs};
  rt::ManualClock mono{0};
  void SetUp() override {
    ModelClock::setDevice(&device);
    AppUtil::severTime = rt::ServerClock(mono);
  }
  void TearDown() override {
    // Both clocks are global and point to members of this fixture, so they must be put back before
    // it is destroyed, or later tests would read dead objects.
    ModelClock::setDevice(nullptr);
    AppUtil::severTime = rt::ServerClock();
  }
};
}  // namespace

TEST_F(ModelClocks, DeviceRulesFollowTheDeviceClockAndServerRulesTheServerClock) {
  PlayerVO p;
  p.department1 = 2;
  p.department1_uptime = kNowSec + 60;
  ActorVO a;
  a.status = 2;
  a.status_time = kNowSec + 60;
  a.hp = 10;
  a.hp_update_time = kNowSec;
  DirectorVO d;
  d.status = 2;
  d.status_time = kNowSec + 60;
  // Built without a clock of its own, so it falls back to the one set in ModelClock.
  UserProxy proxy(rt::Value::object());
  proxy.playerVO = p;

  AppUtil::severTime.setSeconds(kNowSec);
  EXPECT_EQ(DepartmentUtil::presidentLevel(p), 2);
  EXPECT_EQ(proxy.setArr()[UserProxy::SET_DIRECTOR], 2);
  EXPECT_EQ(ActorUtil::getStatus(a), 2);
  EXPECT_EQ(DirectoryUtil::getStatus(d), 2);
  EXPECT_EQ(ActorUtil::getHP(a), 10);

  device.advance(60'000);  // the device moves, the server does not
  EXPECT_EQ(DepartmentUtil::presidentLevel(p), 3);
  EXPECT_EQ(proxy.setArr()[UserProxy::SET_DIRECTOR], 2);  // level 3 has the same staff caps
  EXPECT_EQ(proxy.setArr()[UserProxy::SET_FILM], 6);
  EXPECT_EQ(ActorUtil::getStatus(a), 1);
  EXPECT_EQ(DirectoryUtil::getStatus(d), 2);

  // Twenty minutes later on the server: the director's end time has passed and two ten-minute
  // steps raise stamina from 10 to 12.
  AppUtil::severTime.setSeconds(kNowSec + 1200);
  EXPECT_EQ(DirectoryUtil::getStatus(d), 1);
  EXPECT_EQ(ActorUtil::getHP(a), 12);

  ResultVO r;
  r.event_time = kNowSec + 1300;
  const VOList<ResultVO> results{std::make_shared<ResultVO>(r)};
  EXPECT_TRUE(WorkResultUtil::getResultArr(results).empty());
  // The server clock runs on with the monotonic one: 1200 + 100 seconds reaches the event time of
  // 1300 exactly, and a result due now is included.
  mono.advance(100'000);
  EXPECT_EQ(WorkResultUtil::getResultArr(results).size(), 1u);
}
