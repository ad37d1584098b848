/*
 * Exercises the department hub through a small subclass that records pressed buttons and supplies
 * status lines a test can change. The fixture provides a player and a temporary storage, in which
 * the hub counts its showings per player id. Tests drive it with clicks, update(), hide() and
 * notifications, then read the recorder, the secretary and the storage.
 */
#include <gtest/gtest.h>

#include "kx/view/layer/office/TopMediator.h"
#include "kx/view/ui/UIDepartmentHub.h"
#include "kx/view/ui/film/UIFilmMain.h"
#include "runtime/io/LocalStorage.h"
#include "support/NewPlayer.h"
#include "support/ScreenFixture.h"
#include "support/TempDir.h"

namespace {

using namespace kxtest;

constexpr const char* kRefresh = "HubTest.REFRESH";

// A hub of its own on the film department's package, refreshed by one more notification.
class TestHub : public UIDepartmentHub {
 public:
  static constexpr const char* NAME = "TestHub";
  TestHub() : UIDepartmentHub("film_main", NAME, "open_test_number_", "@ui.open_film") {}
  std::vector<int> pressed;
  std::vector<std::string> lines = {"部门:测试部", "等级:2级"};

 protected:
  // Asked again at each refresh, so a test can replace lines and see the new text in the next
  // notification.
  std::vector<std::string> statusLines() const override { return lines; }
  void buttonHandler(int number) override { pressed.push_back(number); }
  std::vector<std::string> refreshInterests() const override { return {kRefresh}; }
};

class Hub : public ScreenTest {
 protected:
  Hub()
      : ScreenTest({.interests = {Notis::UI_SHOW, Notis::UI_HIDE, Notis::UI_SHOW_MSG, Notis::OFFICE_RESET_BD,
                                  TopMediator::SHOWDATA_MENU}}) {}
  void SetUp() override {
    AppUtil::storage = std::make_shared<rt::LocalStorage>(dir / "storage.json");
    newPlayer("阿明", 1, 1);
    user()->playerVO.player_id = 42;
  }
  void TearDown() override { AppUtil::storage.reset(); }

  // The texts the top bar was given, one per SHOWDATA_MENU.
  std::vector<std::string> statusTexts() const {
    std::vector<std::string> out;
    for (const auto& h : recorder->heard)
      if (h.name == TopMediator::SHOWDATA_MENU) {
        // The body must be an array with one text, in which the status lines are already joined by
        // line breaks.
        const rt::Value& v = h.body.value();
        EXPECT_TRUE(v.isArray());
        EXPECT_EQ(v.size(), 1u);
        out.push_back(v.at(0).toString());
      }
    return out;
  }
  TempDir dir;
};

TEST_F(Hub, ButtonsReportTheirNumbersAndTheSecretaryStartsHidden) {
  auto hub = open<TestHub>();
  ASSERT_TRUE(hub->loaded());
  ASSERT_EQ(hub->itemsButton.size(), 3u);
  EXPECT_FALSE(hub->secretary->visible());
  // Numbers start at one: index 2 reports 3 and index 0 reports 1, in the order of the clicks.
  hub->itemsButton[2]->testClick();
  hub->itemsButton[0]->testClick();
  EXPECT_EQ(hub->pressed, (std::vector<int>{3, 1}));
}

TEST_F(Hub, TipAtTheFirstTwoShowingsPerCompany) {
  auto hub = open<TestHub>();
  struct Showing {
    int playerId;
    bool tip;
    int counterAfter;
  };
  // The tip appears while the counter is below two, and showing it adds one. Player 42 goes from 0
  // to 1 to 2 and stays there without a tip; player 7 begins a count of its own. Opening alone
  // counts nothing, as the first update() gives 1.
  const Showing showings[] = {{42, true, 1}, {42, true, 2}, {42, false, 2}, {42, false, 2}, {7, true, 1}};
  for (const Showing& s : showings) {
    user()->playerVO.player_id = s.playerId;
    hub->update();
    EXPECT_EQ(hub->secretary->visible(), s.tip) << s.playerId;
    EXPECT_EQ(AppUtil::storage->getInt("open_test_number_" + std::to_string(s.playerId)), s.counterAfter);
  }
  EXPECT_EQ(hub->secretary->getText(), "主人，电影部能提供给您编写剧本，管理剧本、拍摄电影等服务。");
  EXPECT_EQ(statusTexts(), std::vector<std::string>(5, "部门:测试部\n等级:2级")) << "no line break at the end";
}

TEST_F(Hub, AStoredCounterIsHonouredAndAWrongOneIsNotATip) {
  AppUtil::storage->setInt("open_test_number_42", 2);
  auto hub = open<TestHub>();
  hub->update();
  EXPECT_FALSE(hub->secretary->visible());
  AppUtil::storage->setText("open_test_number_42", "abc");  // unreadable: counts as none
  hub->update();
  EXPECT_TRUE(hub->secretary->visible());
}

TEST_F(Hub, ClosesOnTheWayBackToTheOfficeAndResetsTheOffice) {
  auto hub = open<TestHub>();
  recorder->clear();
  send(Notis::GAME_HOME_OFFICE_LAYER);
  hub->hide();  // as the screen layer does on UI_HIDE
  EXPECT_EQ(recorder->lines(), (std::vector<std::string>{"UI_HIDE:TestHub", "OFFICE_RESET_BD:"}));
}

TEST_F(Hub, FurtherNotificationsRefreshAlsoWhileHidden) {
  auto hub = open<TestHub>();
  hub->update();
  hub->hide();
  hub->lines = {"部门:测试部", "等级:3级"};
  send(kRefresh);
  EXPECT_EQ(statusTexts().back(), "部门:测试部\n等级:3级");
  // The refresh counts as a showing even while hidden: one from update() and one from the
  // notification make two.
  EXPECT_EQ(AppUtil::storage->getInt("open_test_number_42"), 2);
}

}  // namespace
