/*
 * Gives cinema screen tests a player model, building tables and a fixed time, and takes the global
 * parts away again afterwards. The constructor replaces the tables, the server time and the model
 * clock's device, which tests then share through AppUtil and ModelClock. A test adds films and the
 * player's own showings to the model, while showing() only builds a record to be put into a server
 * reply. End times are offsets from kCinemaNow, so results do not depend on the real date.
 */
#pragma once
// A company on the screen fixture with the real cinema packages: a street with two cinemas
// and a mall, a second street with its own cinema, the film kinds the rows name, and both
// clocks manual.

#include <memory>
#include <string>
#include <vector>

#include "kx/proxy/UserProxy.h"
#include "kx/proxy/util/ModelClock.h"
#include "kx/util/DBUtil.h"
#include "support/ScreenFixture.h"
#include "support/Values.h"

namespace kxtest {

// In seconds. It fits a 32-bit integer with about 147 million seconds to spare, which bounds the
// offsets own() can take.
inline constexpr std::int32_t kCinemaNow = 2000000000;
inline constexpr int kStreet = 101;
inline constexpr int kCinema = 1011;  // the lower of the street's two cinemas
inline constexpr int kOtherCinema = 1021;

class CinemaTest : public ScreenTest {
 protected:
  CinemaTest()
      : ScreenTest({.interests = {Notis::UI_SHOW, Notis::UI_SHOW_MSG, "UIBaseControl.LEFT_SHOW_INFO",
                                  "UICinemaShowPutItem.SELECTED"}}) {
    model = std::make_shared<UserProxy>(obj({{"player_id", 42}}), clock);
    model->playerVO.department1 = 1;  // two HD placements a month
    model->playerVO.company_name = "东方影业";
    facade.registerProxy(model);
    // Keys each record by the text of its own id column, so the table key and the id inside the
    // row cannot differ.
    auto rows = [](std::initializer_list<rt::Value> records, const char* key) {
      rt::Value t = rt::Value::object();
      for (const auto& r : records) t.set(r.get(key).toString(), r);
      return t;
    };
    auto building = [](int id, int street, int type, const char* name) {
      return obj({{"street_building_id", id},
                  {"street_id", street},
                  {"street_building_type", type},
                  {"street_building_name", name},
                  {"street_building_level", 1}});
    };
    std::map<std::string, rt::Value, std::less<>> t;
    t["street"] = rows({obj({{"street_id", kStreet}, {"street_name", "中环"}, {"city_id", 1}}),
                        obj({{"street_id", 102}, {"street_name", "湾仔"}, {"city_id", 1}}),
                        obj({{"street_id", 103}, {"street_name", "荒街"}, {"city_id", 1}})},
                       "street_id");
    // 1013 goes in ahead of 1011, so the lower cinema cannot be found by taking the first one
    // added. Type 1 marks the cinemas and type 4 the mall; street 103 gets no building at all.
    t["street_building"] = rows({building(1013, kStreet, 1, "中环二戏院"), building(kCinema, kStreet, 1, "中环大戏院"),
                                 building(1014, kStreet, 4, "中环广场"), building(kOtherCinema, 102, 1, "湾仔戏院")},
                                "street_building_id");
    t["film_type"] = rows({obj({{"film_type", 3}, {"type_name", "动作片"}})}, "film_type");
    t["film_theme"] = rows({obj({{"film_theme", 2}, {"theme_name", "江湖"}})}, "film_theme");
    AppUtil::db = DBUtil::fromRaw(std::move(t));
    // The server time is built on the manual clock before it is set, so it moves only as the test
    // moves that clock.
    AppUtil::severTime = rt::ServerClock(clock);
    AppUtil::severTime.setSeconds(kCinemaNow);
    ModelClock::setDevice(&clock);
  }
  // The device is a pointer to this fixture's clock, so it must be cleared before the clock is
  // destroyed. The server time and the tables are global too and would otherwise carry over into
  // the next test.
  ~CinemaTest() override {
    ModelClock::setDevice(nullptr);
    AppUtil::severTime = rt::ServerClock();
    AppUtil::db.reset();
  }

  static std::vector<int> ints(const std::vector<rt::Value>& args) {
    std::vector<int> out;
    out.reserve(args.size());
    for (const auto& a : args) out.push_back(a.toInt());
    return out;
  }
  // Reads the table at the time of the call, so it works only while the fixture's tables are in
  // place.
  static rt::Any street(int id = kStreet) { return rt::Any::of(AppUtil::db->street().at(id)); }

  // The model holds the same object that is returned, so a test can still change the film after
  // adding it.
  std::shared_ptr<FilmVO> film(int sn, const std::string& name, int hd) {
    auto f = std::make_shared<FilmVO>();
    f->film_sn = sn;
    f->film_name = name;
    f->status = 3;
    f->film_type = 3;
    f->film_theme = 2;
    f->film_score = 800;
    f->screenplay_score = 120;
    f->paramount_quantity = hd;
    model->filmList.push_back(f);
    return f;
  }
  // A showing record as the server lists it, ending `endIn` seconds from now.
  static rt::Value showing(int sn, std::int64_t endIn, int cinema = kCinema, const char* company = "新艺电影") {
    // Belongs to player 900, not to the fixture's player 42. An endIn of 0 gives a showing that
    // ends exactly now, and a negative one a showing already over.
    return obj({{"broadcast_sn", sn},
                {"player_id", 900},
                {"film_sn", 6000 + sn},
                {"street_building_id", cinema},
                {"gain", 30000},
                {"event_time", static_cast<double>(kCinemaNow + endIn)},
                {"company_name", company},
                {"film", obj({{"film_name", "都市奇缘"},
                              {"film_type", 3},
                              {"film_theme", 2},
                              {"film_score", 700},
                              {"screenplay_score", 90}})}});
  }
  std::shared_ptr<FilmBroadcastSellVO> own(std::int64_t endIn, int cinema = kCinema) {
    auto s = std::make_shared<FilmBroadcastSellVO>();
    // Numbers run 1, 2, 3 by the length of the list, so they stay unique as long as a test removes
    // none between calls.
    s->broadcast_sn = static_cast<int>(model->playbroadcastList.size()) + 1;
    s->player_id = 42;
    s->street_building_id = cinema;
    // The sum is made in 64 bits and then narrowed, so kCinemaNow + endIn must stay within 32
    // bits.
    s->event_time = static_cast<std::int32_t>(kCinemaNow + endIn);
    s->film = obj({{"film_name", "警察故事"},
                   {"film_type", 3},
                   {"film_theme", 2},
                   {"film_score", 800},
                   {"screenplay_score", 120}});
    model->playbroadcastList.push_back(s);
    return s;
  }

  std::shared_ptr<UserProxy> model;
};

}  // namespace kxtest
