// The cinema screen with its real package: the four info lines once both replies are in, the
// schedule state by the running showings of this cinema, the building info kept for the local
// day, and what its buttons open.

#include <gtest/gtest.h>

#include <utility>

#include "CinemaFixture.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/view/ui/city/UICinemaMain.h"
#include "runtime/kit/Format.h"

namespace {

using namespace kxtest;

class CinemaMain : public CinemaTest {
 protected:
  std::shared_ptr<UICinemaMain> shown(rt::Any data = street()) {
    auto s = open<UICinemaMain>(std::move(data));
    s->update();
    settle();
    return s;
  }
  void answerBoth(rt::Value list, int level = 3, int cp = 756) {
    answer("Vr_film.get_building_broadcast_list", reply(std::move(list)));
    settle();
    answer("Vr_city.get_building_info", reply(obj({{"street_building_level", level}, {"cp", cp}})));
    settle();
  }
  static std::string content(const UICinemaMain& s) { return s.contentMC->getText("txtConten"); }
};

TEST_F(CinemaMain, TheStateCountsOnlyThisCinemasRunningShowings) {
  struct Case {
    int running;
    const char* state;
  };
  auto s = shown();
  bool first = true;
  for (const Case c :
       {Case{0, "可上映"}, Case{5, "可上映"}, Case{6, "可预约"}, Case{41, "可预约"}, Case{42, "档期已满"}}) {
    if (!first) {
      s->update();  // the building info is kept: only the list is asked for again
      settle();
    }
    // Booked here, running in another cinema, over: none of them count.
    std::vector<rt::Value> records = {showing(90, 3600), showing(91, 1800, kOtherCinema), showing(92, 0)};
    records.reserve(records.size() + static_cast<std::size_t>(c.running));
    for (int i = 0; i < c.running; ++i) records.push_back(showing(i, 1800));
    answer("Vr_film.get_building_broadcast_list", reply(list(records)));
    settle();
    if (std::exchange(first, false)) {
      answer("Vr_city.get_building_info", reply(obj({{"street_building_level", 3}, {"cp", 756}})));
      settle();
    }
    EXPECT_EQ(content(*s), std::string("名称：中环大戏院\n等级：3级\n人流：756\n播放档期：") + c.state) << c.running;
  }
}

TEST_F(CinemaMain, ShowsTheLowerCinemaOfTheStreetOnceListAndInfoAreIn) {
  auto s = shown();
  ASSERT_EQ(callsOf("Vr_film.get_building_broadcast_list").size(), 1u);
  EXPECT_EQ(ints(callsOf("Vr_film.get_building_broadcast_list")[0]->args), std::vector<int>{kCinema});
  std::vector<rt::Value> running(6);
  for (int i = 0; i < 6; ++i) running[static_cast<std::size_t>(i)] = showing(i, 100);
  answer("Vr_film.get_building_broadcast_list", reply(list(running)));
  settle();
  EXPECT_EQ(content(*s), "") << "nothing before the building info";
  answer("Vr_city.get_building_info", reply(obj({{"street_building_level", 3}, {"cp", 756}})));
  settle();
  EXPECT_EQ(content(*s), "名称：中环大戏院\n等级：3级\n人流：756\n播放档期：可预约");
  EXPECT_EQ(s->scheduleList().size(), 6u);
}

TEST_F(CinemaMain, BuildingInfoServesTheLocalDayPerCinemaAndIsEmptiedByAReload) {
  auto s = shown();
  answerBoth(list({}));
  EXPECT_EQ(callsOf("Vr_city.get_building_info").size(), 1u);

  // The same cinema again today: only the list is asked for, its state from this visit.
  s->update();
  settle();
  answer("Vr_film.get_building_broadcast_list", reply(list({showing(1, 100), showing(2, 100), showing(3, 100),
                                                            showing(4, 100), showing(5, 100), showing(6, 100)})));
  settle();
  EXPECT_EQ(callsOf("Vr_city.get_building_info").size(), 1u);
  EXPECT_EQ(content(*s), "名称：中环大戏院\n等级：3级\n人流：756\n播放档期：可预约");

  // Another street's cinema the same day has its own figures.
  s->setData(street(102));
  s->update();
  settle();
  answerBoth(list({}), 2, 300);
  EXPECT_EQ(callsOf("Vr_city.get_building_info").size(), 2u);
  EXPECT_EQ(ints(callsOf("Vr_city.get_building_info")[1]->args), std::vector<int>{kOtherCinema});
  EXPECT_EQ(content(*s), "名称：湾仔戏院\n等级：2级\n人流：300\n播放档期：可上映");

  // After the local midnight, and after the player's lists were loaded anew, it asks again.
  clock.setWallMs(static_cast<std::int64_t>(rt::nextLocalMidnight(static_cast<double>(clock.wallMs()))));
  s->update();
  settle();
  answerBoth(list({}));
  EXPECT_EQ(callsOf("Vr_city.get_building_info").size(), 3u);
  send(Notis::UPDATE_USER_INFO);
  s->update();
  settle();
  answerBoth(list({}));
  EXPECT_EQ(callsOf("Vr_city.get_building_info").size(), 4u);
}

TEST_F(CinemaMain, AFailedCallKeepsTheTextAndStoresNothing) {
  auto s = shown();
  answerBoth(list({}));
  const std::string before = content(*s);
  send(Notis::UPDATE_USER_INFO);
  s->update();
  settle();
  answer("Vr_film.get_building_broadcast_list", reply(list({}), 1));
  settle();
  answer("Vr_city.get_building_info", reply(rt::Value(), 1));
  settle();
  EXPECT_EQ(content(*s), before);
  s->update();
  settle();
  answer("Vr_film.get_building_broadcast_list", reply(list({})));
  settle();
  EXPECT_EQ(callsOf("Vr_city.get_building_info").size(), 3u);
}

TEST_F(CinemaMain, AStreetWithoutACinemaShowsNothingAndCallsNothing) {
  auto s = shown(street(103));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(content(*s), "");
}

TEST_F(CinemaMain, ButtonsOpenPlacementAndScheduleWithTheStreet) {
  auto s = shown();
  ASSERT_EQ(s->itemsButton.size(), 2u);
  click(s->itemsButton[0]);
  click(s->itemsButton[1]);
  EXPECT_EQ(recorder->types(Notis::UI_SHOW), (std::vector<std::string>{"UIHandlerplay", "UICinemaShowPut"}));
  auto given = recorder->requests("UIHandlerplay");
  ASSERT_EQ(given.size(), 1u);
  ASSERT_TRUE(given[0].get<StreetDB>());
  EXPECT_EQ(given[0].get<StreetDB>()->street_id, kStreet);
}

}  // namespace
