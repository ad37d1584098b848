#pragma once
// A company with a player model and a shelf of mall 2014, on the screen fixture with the shipped
// packages, the clock at kNowSec.

#include <memory>
#include <string>

#include "kx/proxy/UserProxy.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/view/ui/commercial/UICDSell.h"
#include "support/ScreenFixture.h"
#include "support/Values.h"

namespace kxtest {

constexpr int kOwn = 42;
constexpr int kMall = 2014;

class ShelfTest : public ScreenTest {
 protected:
  ShelfTest() : ScreenTest({.interests = {Notis::UI_SHOW, Notis::UI_HIDE, Notis::UI_SHOW_MSG, UICDSell::UPDATE_DATA}}) {
    model = std::make_shared<UserProxy>(obj({{"player_id", kOwn}}));
    facade.registerProxy(model);
    std::map<std::string, rt::Value, std::less<>> t;
    t["film_type"] = obj({{"3", obj({{"film_type", 3}, {"type_name", "动作片"}, {"need_level", 1}})}});
    AppUtil::db = DBUtil::fromRaw(std::move(t));
    AppUtil::severTime.setSeconds(kNowSec);
  }
  ~ShelfTest() override { AppUtil::db.reset(); }

  std::shared_ptr<UICDSell> show() {
    auto m = std::make_shared<CDListVO>();
    m->shelf_id = 1;
    m->buildingID = kMall;
    auto s = open<UICDSell>(rt::Any(m));
    EXPECT_TRUE(s->loaded());
    s->update();
    return s;
  }
  static rt::Value sale(int sn, int player, const char* company, int score, double endsIn, int theme = 2) {
    return obj(
        {{"sell_sn", sn},
         {"player_id", player},
         {"street_building_id", kMall},
         {"shelf_id", 1},
         {"sell_quantity", 100},
         {"sell_speed", 1440},
         {"event_time", kNowSec + endsIn},
         {"company_name", company},
         {"film", obj({{"film_name", "英雄本色"}, {"film_type", 3}, {"film_theme", theme}, {"film_score", score}})}});
  }
  // Answers the shelf's call with the records, keeping the clock where the test set it.
  void answerShelf(const rt::Value& records) {
    const double now = AppUtil::severTime.seconds();
    answer("Vr_film.get_shelf_sell_list", reply(records));
    AppUtil::severTime.setSeconds(now);
  }
  int shelfCalls() { return static_cast<int>(callsOf("Vr_film.get_shelf_sell_list").size()); }

  std::shared_ptr<UserProxy> model;
};

}  // namespace kxtest
