// The city map with its real package and texts: the tabs, the two modes, the street chooser,
// what each place is given, the introduction's calls and cache, and the events text.

#include <gtest/gtest.h>

#include "kx/proxy/util/ModelClock.h"
#include "kx/util/DBUtil.h"
#include "kx/view/ui/city/CityLayerMediator.h"
#include "runtime/kit/Format.h"
#include "support/ScreenFixture.h"
#include "support/Values.h"

namespace {

using namespace kxtest;

constexpr const char* kCityInfo = "Vr_city.get_city_info";
constexpr const char* kStreetInfo = "Vr_city.get_street_info";

// A successful reply in the shape both figure calls share. The index is a double, so a whole
// number such as 2 also tests how it is written.
rt::Value figures(int population, double cpi) { return reply(obj({{"population", population}, {"cpi", cpi}})); }

// Puts three cities, four streets and three news rows behind the map. The tables and the model
// clock's device are global, so the destructor takes back what the constructor set.
class CityMap : public ScreenTest {
 protected:
  CityMap()
      : ScreenTest({.interests = {Notis::UI_SHOW, Notis::UI_HIDE, Notis::UI_SHOW_MSG, Notis::GAME_HOME_OFFICE_LAYER,
                                  "UIPersonnel.CLOSE_MENU", "UICommercial.CLOSE_MENU", "UICDList.CLOSE_MENU"}}) {
    // The day an entry belongs to is then read from the manual clock, which lets a test step over
    // midnight.
    ModelClock::setDevice(&clock);
    model = std::make_shared<UserProxy>(obj({{"player_id", 42}}));
    facade.registerProxy(model);
    // Row keys out of id order: the map orders by the ids themselves. 九龙 has no streets.
    std::map<std::string, rt::Value, std::less<>> t;
    t["city"] = obj({{"1", obj({{"city_id", 3}, {"city_name", "九龙"}, {"description", "弥敦道"}})},
                     {"2", obj({{"city_id", 1}, {"city_name", "香港仔"}, {"description", "渔港旁的老城区"}})},
                     {"3", obj({{"city_id", 2}, {"city_name", "新界岛"}, {"description", "新市镇"}})}});
    // City 2 has streets 2 and 201, city 1 has 101 and 102, each pair stored with the higher id
    // first. Street 2 shares its number with city 2 on purpose, to show that their figures are
    // kept apart.
    t["street"] = obj({{"1", street(201, "铜锣湾", 2, 2.9)},
                       {"2", street(2, "荃湾", 2, 2.2)},
                       {"3", street(102, "跑马地", 1, 2.8)},
                       {"4", street(101, "中环", 1, 3.2)}});
    // The effect column decides what {0} stands for: with 2 the player's param names a city, with
    // 4 a film type, and with 1 it leaves no text.
    t["news"] = obj({{"7", obj({{"news_id", 7},
                                {"news_type", 1},
                                {"effect", 2},
                                {"effcet_description", "{0}票房大涨"},
                                {"description", "电影节开幕，"}})},
                     {"8", obj({{"news_id", 8},
                                {"news_type", 3},
                                {"effect", 4},
                                {"effcet_description", "，{0}受追捧"},
                                {"description", "影迷口味转变"}})},
                     {"9", obj({{"news_id", 9},
                                {"news_type", 2},
                                {"effect", 1},
                                {"effcet_description", "{0}"},
                                {"description", "台风过境"}})}});
    t["film_type"] = obj({{"3", obj({{"film_type", 3}, {"type_name", "动作片"}})}});
    AppUtil::db = DBUtil::fromRaw(std::move(t));
  }
  // The device points to this fixture's clock and must not outlive it.
  ~CityMap() override {
    AppUtil::db.reset();
    ModelClock::setDevice(nullptr);
  }

  // The population of 20 in the row is far from the figures the replies carry, so a test can tell
  // which of the two is shown.
  static rt::Value street(int id, const char* name, int city, double cpi) {
    return obj({{"street_id", id},
                {"street_name", name},
                {"city_id", city},
                {"population", 20},
                {"cpi", cpi},
                {"description", std::string(name) + "的霓虹"}});
  }

  // Shown as the screen layer shows it: the load runs the filling, the showing runs it again.
  std::shared_ptr<CityLayerMediator> shown() {
    auto s = open<CityLayerMediator>();
    s->update();
    settle();
    return s;
  }
  // Hides the fixture's own answer() to settle after each reply. The call inside has to be
  // qualified, or it would call itself.
  void answer(const char* method, const rt::Value& r) {
    ScreenFixture::answer(method, r);
    settle();
  }
  // Texts as shown, without the marks of outside text.
  static std::vector<std::string> texts(const Items<UIButton>& buttons) {
    // Hidden buttons are left out, so a closed street chooser reads as an empty list.
    std::vector<std::string> out;
    for (const auto& b : buttons)
      if (b->visible()) out.push_back(Lang::stripMarks(b->text()));
    return out;
  }
  static std::vector<std::string> tabTexts(const Items<UITab>& tabs) {
    std::vector<std::string> out;
    for (const auto& b : tabs)
      if (b->visible()) out.push_back(Lang::stripMarks(b->getText()));
    return out;
  }
  // Settles after the click, so the checks that follow see its finished effect.
  void press(const std::shared_ptr<UIButton>& b) {
    b->testClick();
    settle();
  }
  // The player's list carries only an id and a parameter; the words come from the news table, so
  // an id without a row has no text.
  void addNews(int id, int param) {
    auto n = std::make_shared<NewsVO>();
    n->news_id = id;
    n->param = param;
    model->newsList.push_back(n);
  }
  // The latest request counts when a screen was asked for more than once; null when it was not
  // asked for at all.
  std::shared_ptr<StreetDB> requested(const char* screen) {
    const auto data = recorder->requests(screen);
    return data.empty() ? nullptr : data.back().get<StreetDB>();
  }

  std::shared_ptr<UserProxy> model;
};

// The tabs follow the city ids 1, 2, 3, although the rows are stored as 3, 1, 2.
TEST_F(CityMap, EveryShowingStartsOnTheFirstCityInCityMode) {
  auto map = shown();
  EXPECT_EQ(tabTexts(map->itemsTab), (std::vector<std::string>{"香港仔", "新界岛", "九龙"}));
  EXPECT_TRUE(map->itemsTab[0]->selected());
  EXPECT_EQ(texts(map->itemsButton),
            (std::vector<std::string>{"人才市场", "巨星影视", "选择街道", "回到公司", "酒吧"}));
  EXPECT_EQ(texts(map->itemsStreet), std::vector<std::string>{});
  EXPECT_EQ(map->image->url(), "res/img/city/1.jpg");
  // The load and the showing both ask: one call while the first is out.
  ASSERT_EQ(callsOf(kCityInfo).size(), 1u);
  EXPECT_EQ(callsOf(kCityInfo)[0]->args, (std::vector<rt::Value>{rt::Value(1)}));
  answer(kCityInfo, figures(380000, 2));
  EXPECT_EQ(map->introductionMC->txtName->text(), "香港仔");
  EXPECT_EQ(map->introductionMC->txtContent1->text(), "介绍");
  EXPECT_EQ(map->introductionMC->txtContent2->text(), "渔港旁的老城区");
  EXPECT_EQ(map->introductionMC->txtPopulation->text(), "人口:380000");
  EXPECT_EQ(map->introductionMC->txtConsumption->text(), "消费指数：2");

  // Moves to another city and then into one of its streets, so that the update() below has a tab
  // and a mode to reset.
  press(map->itemsTab[1]);
  press(map->itemsButton[2]);
  press(map->itemsStreet[0]);
  EXPECT_TRUE(map->streetMode());
  map->update();
  EXPECT_FALSE(map->streetMode());
  EXPECT_TRUE(map->itemsTab[0]->selected());
  EXPECT_FALSE(map->itemsTab[1]->selected());
  EXPECT_EQ(map->cityid, 1);
}

// Ties at the second decimal go up, and a trailing zero is dropped: 1.25 gives 1.3 and 3.04 gives
// 3, not 3.0.
TEST_F(CityMap, TheConsumptionIndexHasOneDecimalRoundedHalfUp) {
  // 1.15 has no exact binary form and is stored slightly below its value, so plain formatting to
  // one decimal would give 1.1. The negative tie -1.25 moves away from zero to -1.3, and 1e21
  // keeps its exponent form.
  const std::pair<double, const char*> cases[] = {{2, "2"},        {1.25, "1.3"},  {3.04, "3"},      {1.15, "1.2"},
                                                  {2.95, "3"},     {0.05, "0.1"},  {12.349, "12.3"}, {0, "0"},
                                                  {-1.25, "-1.3"}, {1e21, "1e+21"}};
  for (const auto& [cpi, text] : cases) EXPECT_EQ(CityLayerMediator::cpiText(cpi), text) << cpi;
}

// Button 2 opens the street chooser in both modes. A second press, a change of city or the choice
// of a street closes it, and the last two also set clickCityNum back to 0.
TEST_F(CityMap, TheChooserTogglesAndAStreetTurnsTheMapToStreetMode) {
  auto map = shown();
  answer(kCityInfo, figures(380000, 3));
  press(map->itemsButton[2]);
  EXPECT_EQ(texts(map->itemsStreet), (std::vector<std::string>{"中环", "跑马地"}));
  press(map->itemsButton[2]);
  EXPECT_EQ(texts(map->itemsStreet), std::vector<std::string>{});
  press(map->itemsButton[2]);
  // Another city while the chooser shows: it hides, and the next press lists that city's.
  press(map->itemsTab[1]);
  EXPECT_EQ(map->clickCityNum, 0);
  EXPECT_EQ(texts(map->itemsStreet), std::vector<std::string>{});
  answer(kCityInfo, figures(750000, 2.2));
  press(map->itemsButton[2]);
  // Sorted as numbers: street 2 comes before 201, although its row is stored after it.
  EXPECT_EQ(texts(map->itemsStreet), (std::vector<std::string>{"荃湾", "铜锣湾"}));

  // Street 2 shares its number with city 2 and still has figures of its own.
  press(map->itemsStreet[0]);
  EXPECT_EQ(map->targetName, "street");
  // In street mode cityid holds the street's id. It is 2 here, the same as the city's, so
  // targetName is what tells the two apart; after the next choice it is 201.
  EXPECT_EQ(map->cityid, 2);
  EXPECT_EQ(map->clickCityNum, 0);
  EXPECT_EQ(texts(map->itemsStreet), std::vector<std::string>{});
  EXPECT_EQ(texts(map->itemsButton), (std::vector<std::string>{"商场", "电影院", "选择街道", "回到公司"}));
  EXPECT_EQ(map->image->url(), "res/img/street/2.jpg");
  // City 2 already has figures by now, yet street 2 still makes a call of its own through the
  // street method.
  ASSERT_EQ(callsOf(kStreetInfo).size(), 1u);
  EXPECT_EQ(callsOf(kStreetInfo)[0]->args, (std::vector<rt::Value>{rt::Value(2)}));
  answer(kStreetInfo, figures(200000, 2.25));
  EXPECT_EQ(map->introductionMC->txtName->text(), "荃湾");
  EXPECT_EQ(map->introductionMC->txtContent2->text(), "荃湾的霓虹");
  EXPECT_EQ(map->introductionMC->txtPopulation->text(), "人口:200000");
  // 2.25 is a tie and rounds up to 2.3.
  EXPECT_EQ(map->introductionMC->txtConsumption->text(), "消费指数：2.3");

  // In street mode the chooser still lists the tab city's streets.
  press(map->itemsButton[2]);
  EXPECT_EQ(texts(map->itemsStreet), (std::vector<std::string>{"荃湾", "铜锣湾"}));
  press(map->itemsStreet[1]);
  EXPECT_EQ(map->cityid, 201);
  EXPECT_EQ(callsOf(kStreetInfo).size(), 2u);

  // A city tab also leads out of street mode: the five city buttons and the city picture return.
  press(map->itemsTab[0]);
  EXPECT_EQ(map->targetName, "city");
  EXPECT_EQ(texts(map->itemsButton).size(), 5u);
  EXPECT_EQ(map->image->url(), "res/img/city/1.jpg");
}

// The record on a chooser button is incomplete, with a cpi of 0 where the table has 3.2. The
// places must get the row looked up by id, or they would work with empty figures.
TEST_F(CityMap, TheMallAndTheCinemaGetTheStreetsWholeRowWhateverTheButtonCarries) {
  auto map = shown();
  press(map->itemsButton[2]);
  const auto partial = map->itemsStreet[0]->data().get<StreetDB>();
  ASSERT_TRUE(partial);
  EXPECT_EQ(partial->cpi, 0);
  press(map->itemsStreet[0]);
  // In street mode the first two buttons are the mall and the cinema; the same positions open
  // other places in city mode.
  press(map->itemsButton[0]);
  press(map->itemsButton[1]);
  for (const char* screen : {"commercial", "UICinemaMain"}) {
    const auto row = requested(screen);
    ASSERT_TRUE(row) << screen;
    EXPECT_EQ(row->street_id, 101) << screen;
    EXPECT_EQ(row->city_id, 1) << screen;
    EXPECT_EQ(row->cpi, 3.2) << screen;
    EXPECT_EQ(row->population, 20) << screen;
    EXPECT_EQ(row->description, "中环的霓虹") << screen;
  }

  // A street record from elsewhere that no row matches: nothing to pass.
  StreetDB stray;
  // No street row has the id 999, so the lookup finds nothing, and both buttons must then open
  // nothing rather than pass this bare record on.
  stray.street_id = 999;
  send(CityLayerMediator::STREET_UPDATE_DATA, rt::Any::of(stray));
  // The requests made for street 101 above would otherwise still be counted.
  recorder->clear();
  press(map->itemsButton[0]);
  press(map->itemsButton[1]);
  EXPECT_TRUE(recorder->requests("commercial").empty());
  EXPECT_TRUE(recorder->requests("UICinemaMain").empty());
}

TEST_F(CityMap, CityModesPlacesAndTheWayBack) {
  auto map = shown();
  // In city mode buttons 0, 1 and 4 open places. Only the pub is checked for a street, which the
  // map has to choose itself as none is selected.
  press(map->itemsButton[0]);
  press(map->itemsButton[1]);
  press(map->itemsButton[4]);
  EXPECT_EQ(recorder->requests("UIPersonnel").size(), 1u);
  EXPECT_EQ(recorder->requests("UIStarfilmtelevision").size(), 1u);
  const auto pub = requested("UIPubMain");
  ASSERT_TRUE(pub);
  EXPECT_EQ(pub->street_id, 101);  // the city's first street by id

  // A city without streets: an empty chooser and a pub button that does nothing.
  recorder->clear();
  // The third tab is city 3, which has no street rows.
  press(map->itemsTab[2]);
  press(map->itemsButton[2]);
  EXPECT_EQ(texts(map->itemsStreet), std::vector<std::string>{});
  press(map->itemsButton[4]);
  EXPECT_TRUE(recorder->requests("UIPubMain").empty());

  // The way back hides the map by its own screen name.
  press(map->itemsButton[3]);
  EXPECT_EQ(recorder->values(Notis::UI_HIDE), (std::vector<std::string>{"city_main"}));
}

TEST_F(CityMap, CloseMenuClosesThePlacesThenShowsTheOfficeThenClosesTheMap) {
  auto map = shown();
  // Clears what the opening recorded, because the whole sequence of names is compared next.
  recorder->clear();
  send(CityLayerMediator::CLOSE_MENU);
  // The order is part of the check: the three places close first, the office is shown next, and
  // the map hides last, so the office is already asked for when the map goes.
  EXPECT_EQ(recorder->names(),
            (std::vector<std::string>{"UIPersonnel.CLOSE_MENU", "UICommercial.CLOSE_MENU", "UICDList.CLOSE_MENU",
                                      Notis::GAME_HOME_OFFICE_LAYER, Notis::UI_HIDE}));
  EXPECT_EQ(recorder->values(Notis::UI_HIDE), (std::vector<std::string>{"city_main"}));
}

TEST_F(CityMap, FiguresAreAskedOncePerLocalDayAndAgainAfterTheUserInfoIsLoaded) {
  auto map = shown();
  answer(kCityInfo, figures(380000, 2));
  // Neither another showing nor a press on the same tab asks again, as the figures of city 1 are
  // from the same local day.
  map->update();
  press(map->itemsTab[0]);
  EXPECT_EQ(callsOf(kCityInfo).size(), 1u);
  EXPECT_EQ(map->introductionMC->txtPopulation->text(), "人口:380000");

  // A reply answers the place it was asked for, even when another is shown by then.
  press(map->itemsTab[1]);
  press(map->itemsTab[0]);
  answer(kCityInfo, figures(750000, 2.2));
  // The late reply is stored for city 2 and leaves the text of city 1 alone; the next press on
  // city 2 shows it without a further call.
  EXPECT_EQ(map->introductionMC->txtPopulation->text(), "人口:380000");
  press(map->itemsTab[1]);
  EXPECT_EQ(map->introductionMC->txtPopulation->text(), "人口:750000");
  EXPECT_EQ(callsOf(kCityInfo).size(), 2u);

  // The next local day.
  clock.advance(static_cast<std::int64_t>(rt::nextLocalMidnight(static_cast<double>(clock.wallMs()))) - clock.wallMs() -
                1);
  press(map->itemsTab[0]);
  EXPECT_EQ(callsOf(kCityInfo).size(), 2u);
  clock.advance(1);
  press(map->itemsTab[1]);
  // The third call replaces the lapsed figures of city 2, which were 750000 until now.
  ASSERT_EQ(callsOf(kCityInfo).size(), 3u);
  answer(kCityInfo, figures(760000, 2.3));
  EXPECT_EQ(map->introductionMC->txtPopulation->text(), "人口:760000");

  // Loading the user info empties the cache, so the fourth call follows on the same day the third
  // was made.
  send(Notis::UPDATE_USER_INFO);
  EXPECT_TRUE(map->cache.empty());
  press(map->itemsTab[1]);
  EXPECT_EQ(callsOf(kCityInfo).size(), 4u);
}

// City 1 is answered and city 2 then refused, so the population of city 1 stays on the screen.
TEST_F(CityMap, AFailedCallIsNotCachedAndTheTextsStay) {
  auto map = shown();
  answer(kCityInfo, figures(380000, 2));
  press(map->itemsTab[1]);
  answer(kCityInfo, reply(obj({}), 1));
  EXPECT_TRUE(map->introductionMC->txtPopulation->text() == "人口:380000");
  // The failure is told exactly once, whether as a message or as a dialog.
  EXPECT_EQ(recorder->count(Notis::UI_SHOW_MSG) + static_cast<int>(recorder->dialogs().size()), 1);
  press(map->itemsTab[1]);
  // One call for city 1, the refused one for city 2 and its repeat; had the failure been stored,
  // the third would not be made.
  EXPECT_EQ(callsOf(kCityInfo).size(), 3u);
}

// The list keeps the order of the player's news, 7, 8, 9, and skips 99.
TEST_F(CityMap, TheEventsListThePlayersNewsInOrderWithTheirPlaceholdersFilled) {
  addNews(7, 2);
  addNews(99, 1);  // no row: left out
  addNews(8, 3);
  addNews(9, 5);
  auto map = shown();
  press(map->itemsType[1]);
  EXPECT_TRUE(map->eventMC->visible());
  EXPECT_FALSE(map->introductionMC->visible());
  // Each line is the mark of the news type, the description, the effect text and a full stop. For
  // news 7 the param 2 is city 2, so {0} becomes 新界岛; for news 8 the param 3 is film type 3, 动作片.
  // News 9 has only {0} as its effect text, which is filled with nothing.
  EXPECT_EQ(map->eventMC->txtContent->text(),
            "【必发】电影节开幕，新界岛票房大涨。\n【随机】影迷口味转变，动作片受追捧。\n【史诗】台风过境。\n");
  // The two panels replace each other, so exactly one of them is visible after each press.
  press(map->itemsType[0]);
  EXPECT_TRUE(map->introductionMC->visible());
  EXPECT_FALSE(map->eventMC->visible());
}

}  // namespace
