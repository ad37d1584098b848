/*
 * Drives the president's hub with a stored counter and a server time set by hand. One test follows
 * the status text and the secretary's tip through showing, refreshing and hiding, the other checks
 * when the rankings button opens its screen. Results are read from the notices the recorder heard
 * and from the storage file, and the globals the tests set are put back after each one.
 */
#include <gtest/gtest.h>

#include "PresidentFixture.h"
#include "kx/proxy/util/NewsUtil.h"
#include "kx/view/ui/president/UIPreMain.h"
#include "runtime/io/LocalStorage.h"
#include "support/TempDir.h"

namespace {

using namespace kxtest;

class PresidentHub : public PresidentTest {
 protected:
  void SetUp() override { AppUtil::storage = std::make_shared<rt::LocalStorage>(dir / "storage.json"); }
  // The start second and the server clock are globals; left set, they would decide the game day
  // for whichever test runs next.
  void TearDown() override {
    AppUtil::storage.reset();
    AppUtil::severTime = rt::ServerClock();
    NewsUtil::serverStart = 0;
  }
  std::vector<std::string> statusTexts() const {
    std::vector<std::string> out;
    for (const auto& h : recorder->heard)
      if (h.name == "TopMediatoe.SHOWDATA_MENU") out.push_back(h.body.value().at(0).toString());
    return out;
  }
  // Reads 0 before the first showing, when the key is not stored yet.
  int seen() const { return static_cast<int>(AppUtil::storage->getInt("open_president_number_42", 0)); }
  TempDir dir;
};

TEST_F(PresidentHub, LinesAndTipRefreshOnCompanyChangesOnlyWhileShown) {
  levels({3, 3, 3, 3, 3});
  model->playerVO.prestige = 1200;
  auto hub = open<UIPreMain>();
  hub->update();
  EXPECT_EQ(statusTexts(), (std::vector<std::string>{"部门：总裁部\n等级：3级\n公司声望：1200"}));
  EXPECT_EQ(hub->secretary->getText(), "主人,总裁办能进行公司或部门升级，荣誉殿堂能查看游戏排行榜哦。");
  EXPECT_EQ(seen(), 1);

  model->playerVO.prestige = 1500;
  send("UPDATE_USRE_INFO");
  EXPECT_EQ(seen(), 2) << "a refresh while shown steps the counter";
  EXPECT_EQ(statusTexts().back(), "部门：总裁部\n等级：3级\n公司声望：1500");

  hub->hide();
  const auto before = statusTexts().size();
  send("UPDATE_USRE_INFO");
  EXPECT_EQ(statusTexts().size(), before) << "hidden: nothing is sent";
  EXPECT_EQ(seen(), 2);
  // The counter went to 1 at the first showing and to 2 at the refresh, so this showing finds the
  // tip used up.
  hub->update();
  EXPECT_FALSE(hub->secretary->visible()) << "the tip is shown twice per company";
}

TEST_F(PresidentHub, TheRankingsOpenAfterTheFirstGameDay) {
  auto hub = open<UIPreMain>();
  hub->update();
  ASSERT_EQ(hub->itemsButton.size(), 2u);
  EXPECT_EQ(hub->itemsButton[0]->text(), "总裁办");
  hub->itemsButton[0]->testClick();
  EXPECT_EQ(recorder->types(Notis::UI_SHOW), (std::vector<std::string>{"PresidentMain"}));

  NewsUtil::serverStart = 1700000000;
  // One hour after the start is still day 1, so the button shows a message and opens nothing.
  AppUtil::severTime.setMs(1700000000.0 * 1000 + 3600 * 1000);
  hub->itemsButton[1]->testClick();
  EXPECT_EQ(recorder->types(Notis::UI_SHOW).size(), 1u) << "no rankings on day 1";
  ASSERT_EQ(recorder->values(Notis::UI_SHOW_MSG).size(), 1u);
  EXPECT_EQ(recorder->values(Notis::UI_SHOW_MSG)[0], AppUtil::getLang("@ui.rank_tip"));
  // A key that came back untranslated would satisfy the comparison above, so the text must also
  // differ from its key.
  EXPECT_NE(recorder->values(Notis::UI_SHOW_MSG)[0], "@ui.rank_tip");

  // Exactly 86400 seconds after the start day 2 begins, and the rankings open from that second on.
  AppUtil::severTime.setMs(1700000000.0 * 1000 + 86400 * 1000);
  hub->itemsButton[1]->testClick();
  EXPECT_EQ(recorder->types(Notis::UI_SHOW), (std::vector<std::string>{"PresidentMain", "UIRank"}));
}

}  // namespace
