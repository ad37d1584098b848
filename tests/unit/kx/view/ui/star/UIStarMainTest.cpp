/*
 * Opens the star department's main screen and checks its status text, the secretary's line, the
 * stored counter and the one working button. Each update() reads the player model afresh and sends
 * the status as a notification, which the tests take from the recorder.
 */
#include <gtest/gtest.h>

#include "StarFixture.h"
#include "kx/view/ui/star/UIStarMain.h"
#include "runtime/io/LocalStorage.h"
#include "support/TempDir.h"

namespace {

using namespace kxtest;

class StarMain : public StarTest {
 protected:
  // The storage file lies in this test's own temporary directory, so counters start from nothing.
  void SetUp() override { AppUtil::storage = std::make_shared<rt::LocalStorage>(dir / "storage.json"); }
  void TearDown() override { AppUtil::storage.reset(); }
  // Later notifications overwrite earlier ones, so the latest status remains, or an empty text if
  // none was sent.
  std::string lastStatus() const {
    std::string out;
    for (const auto& h : recorder->heard)
      if (h.name == "TopMediatoe.SHOWDATA_MENU") out = h.body.value().at(0).toString();
    return out;
  }
  TempDir dir;
};

TEST_F(StarMain, StatusLinesCountTheActorsAndAlwaysReportNoGains) {
  auto hub = open<UIStarMain>();
  hub->update();
  EXPECT_EQ(lastStatus(), "部门:明星部\n等级:1级\n部门职员:0人\n工作效率增益:0%\n熟练度增益:0%");
  EXPECT_EQ(hub->secretary->getText(), "主人,明星部能提供给您查看艺人信息，方便您管理艺人。");
  // The key ends in the player's id, 42.
  EXPECT_EQ(AppUtil::storage->getInt("open_star_number_42"), 1);

  model->playerVO.department4 = 4;
  actor(5, "陈美玲");
  actor(6, "李家豪");
  hub->update();
  EXPECT_EQ(lastStatus(), "部门:明星部\n等级:4级\n部门职员:2人\n工作效率增益:0%\n熟练度增益:0%");
}

TEST_F(StarMain, OnlyTheFirstButtonActsAndOpensTheListWithoutABook) {
  auto hub = open<UIStarMain>();
  ASSERT_GE(hub->itemsButton.size(), 2u);
  for (const auto& b : hub->itemsButton) b->testClick();
  auto asked = recorder->requests("UIStarActorList");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(recorder->types(Notis::UI_SHOW), (std::vector<std::string>{"UIStarActorList"}));
}

}  // namespace
