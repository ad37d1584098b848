// The schedule view with its real package: what each tab keeps, the rows counting down a
// second ahead of the server, the company's own tab with its states and places, and a row's
// end bringing the sales results once the server has passed the end.

#include <gtest/gtest.h>

#include <utility>

#include "CinemaFixture.h"
#include "kx/view/ui/city/UICinemaShowPut.h"

namespace {

using namespace kxtest;

// Every test starts from the street's own cinema and the clock at kCinemaNow, so the ends given to
// showing() and own() are seconds from that moment.
class ShowPut : public CinemaTest {
 protected:
  std::shared_ptr<UICinemaShowPut> shown(rt::Any data = street()) {
    auto s = open<UICinemaShowPut>(std::move(data));
    s->update();
    settle();
    return s;
  }
  // Lines are counted from 1 here, so text(row, 7) reads itemsTxt[6].
  static std::string text(const UICinemaShowPutItem& row, std::size_t line) { return row.itemsTxt[line - 1]->text(); }
  void tick(int seconds) { wait(std::int64_t{seconds} * 1000); }
};

// A showing lasts an hour, so time left splits the tabs. Tab 1 keeps what is running, more than 0
// and less than 3600 seconds left (3599 and 1); tab 2 what has not begun, 3600 or more (3600 and
// 9000); tab 3 both. Ends at 0 and -10 are over and fall out of each tab.
TEST_F(ShowPut, EachTabKeepsItsWindowAndFillsTheCompanyOfOwnRecords) {
  VOList<FilmBroadcastSellVO> records;
  const std::pair<int, int> ends[] = {{1, 3599}, {2, 3600}, {3, 1}, {4, 0}, {5, -10}, {6, 9000}};
  // The company name is left empty on purpose: kept() writes the given name into the record
  // itself, which is why records[0] shows it afterwards.
  for (auto [sn, endIn] : ends)
    records.push_back(make(VOUtil::getVO<FilmBroadcastSellVO>(showing(sn, endIn, kCinema, ""))));
  auto sns = [&](int tab) {
    std::vector<int> out;
    for (const auto& r : UICinemaShowPut::kept(records, tab, kCinemaNow, "东方影业")) out.push_back(r->broadcast_sn);
    return out;
  };
  EXPECT_EQ(sns(1), (std::vector<int>{1, 3}));
  EXPECT_EQ(sns(2), (std::vector<int>{2, 6}));
  EXPECT_EQ(sns(3), (std::vector<int>{1, 2, 3, 6}));
  EXPECT_EQ(records[0]->company_name, "东方影业");
}

TEST_F(ShowPut, TabsCallForTheCinemaExceptTheCompanysOwnAndTellTheRowsTheirMode) {
  auto s = shown();
  ASSERT_EQ(s->itemsType.size(), 3u);
  EXPECT_EQ(s->itemsType[2]->getText(), "我的投放");
  ASSERT_EQ(callsOf("Vr_film.get_building_broadcast_list").size(), 1u) << "the first showing presses tab 1 once";
  // Of the two, 1800 seconds left is running and 5400 is still booked, so tab 1 lists one row. It
  // reads 00:29:59 because the row has already taken its first second off.
  answer("Vr_film.get_building_broadcast_list", reply(list({showing(1, 1800), showing(2, 5400)})));
  settle();
  EXPECT_EQ(s->shown()->size(), 1u);
  EXPECT_EQ(text(*s->itemsLine[0], 2), "出品公司：新艺电影");
  EXPECT_EQ(text(*s->itemsLine[0], 7), "剩余放映时间：00:29:59");

  // The own tab reads the model's list, not the server, so the call count stays at 1 and a showing
  // in another cinema is listed too.
  own(600, kOtherCinema);
  click(s->itemsType[2]);
  settle();
  EXPECT_EQ(callsOf("Vr_film.get_building_broadcast_list").size(), 1u);
  EXPECT_EQ(recorder->values("UICinemaShowPutItem.SELECTED"), (std::vector<std::string>{"1", "3"}));
  EXPECT_EQ(s->itemsLine[0]->mode(), 3);
  EXPECT_EQ(text(*s->itemsLine[0], 2), "出品公司：东方影业");
  EXPECT_EQ(text(*s->itemsLine[0], 7), "作品状态：热播中");
  EXPECT_EQ(s->itemsLine[0]->txtTime->text(), "剩余放映时间：00:09:59");
  EXPECT_EQ(s->itemsLine[0]->txtTime2->text(), "投放地点：湾仔戏院");
  EXPECT_FALSE(s->itemsLine[1]->visible());

  // A later showing goes back to tab 1; a reply for a tab left meanwhile is not shown.
  s->update();
  // The tab is left before the call made by update() is answered, so the reply below arrives late
  // and must not replace the own showing in the row.
  click(s->itemsType[2]);
  settle();
  answer("Vr_film.get_building_broadcast_list", reply(list({showing(3, 100)})));
  settle();
  EXPECT_EQ(s->selectedTab(), 3);
  EXPECT_EQ(s->itemsLine[0]->showing(), model->playbroadcastList[0]);
}

TEST_F(ShowPut, ABookedRowCountsDownToItsStartThenShowsItsHourLeft) {
  auto s = shown();
  click(s->itemsType[1]);
  settle();
  // The first answer serves the call tab 1 made on opening, the second the one of tab 2.
  answer("Vr_film.get_building_broadcast_list", reply(list({})));
  settle();
  answer("Vr_film.get_building_broadcast_list", reply(list({showing(1, 7200)})));
  settle();
  auto& row = *s->itemsLine[0];
  EXPECT_EQ(text(row, 1), "都市奇缘");
  EXPECT_EQ(text(row, 5), "作品分数：700");
  EXPECT_EQ(text(row, 6), "编剧分数：90");
  // 7200 seconds to the end less the hour of showing is 3600 to the start, and a second ahead
  // makes 3599.
  EXPECT_EQ(text(row, 7), "距离上映时间：00:59:59");
  tick(3598);
  EXPECT_EQ(text(row, 7), "距离上映时间：00:00:01");
  // The count of 1 runs out here, and the row goes on with the full hour instead of showing zero.
  tick(1);
  EXPECT_EQ(text(row, 7), "距离上映时间：01:00:00");
  tick(1);
  EXPECT_EQ(text(row, 7), "距离上映时间：00:59:59");
}

TEST_F(ShowPut, AnOwnShowingOverWhileListedShowsNoStateAndZero) {
  own(5);
  auto s = shown();
  click(s->itemsType[2]);
  settle();
  auto& row = *s->itemsLine[0];
  EXPECT_EQ(row.txtTime->text(), "剩余放映时间：00:00:04");
  // A reply moves the server clock past the end while the row still counts on its own clock.
  AppUtil::severTime.setSeconds(kCinemaNow + 10);
  tick(1);
  EXPECT_EQ(text(row, 7), "作品状态：");
  EXPECT_EQ(row.txtTime->text(), "00:00:00");
  EXPECT_EQ(row.txtTime2->text(), "投放地点：中环大戏院");
}

TEST_F(ShowPut, AtItsEndARowStopsAndOpensTheResultsOnceTheServerHasPassedTheEnd) {
  auto ended = own(3);
  auto sale = std::make_shared<FilmProduceSellVO>();
  sale->event_time = kCinemaNow - 100;
  model->playerSellList.push_back(sale);
  auto s = shown();
  click(s->itemsType[2]);
  settle();
  auto& row = *s->itemsLine[0];
  // The row starts at 2 and reaches zero after two ticks, while the server clock is still a second
  // short of the end.
  tick(2);
  EXPECT_FALSE(row.timerRunning());
  EXPECT_EQ(recorder->count(Notis::UI_SHOW), 0) << "the row runs a second ahead of the server";
  wait(1001);
  auto requests = recorder->requests("UISalesResults");
  ASSERT_EQ(requests.size(), 1u);
  auto list = requests[0].get<std::vector<rt::Any>>();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[0].get<FilmProduceSellVO>(), sale);
  EXPECT_EQ((*list)[1].get<FilmBroadcastSellVO>(), ended);
  // More time passes to prove that the results are asked for once, not on each tick.
  tick(5);
  EXPECT_EQ(recorder->requests("UISalesResults").size(), 1u);
}

}  // namespace
