/*
 * Builds the state the goods tests share: a player with department2 at level 1, a small table
 * database and a recorder for the notices the tests check. The film and run helpers append to the
 * model's lists and hand back the same shared object, so a test can go on changing it after adding
 * it.
 */
#pragma once
// A company with a player model and the few table rows the goods screens name, on the screen
// fixture with the shipped packages.

#include <memory>
#include <string>

#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/FilmStatus.h"
#include "kx/util/DBUtil.h"
#include "support/ScreenFixture.h"
#include "support/Values.h"

namespace kxtest {

class GoodsTest : public ScreenTest {
 protected:
  // The recorder is given these notices to listen for; a test that checks another one has to add
  // it here.
  GoodsTest()
      : ScreenTest({.interests = {Notis::UI_SHOW, Notis::UI_HIDE, Notis::UI_SHOW_MSG, Notis::DATA_LOADING,
                                  "TimerPanel.Update_Nenu", "UIGoodsList.UPDATE_DATA", "TopMediatoe.SHOWDATA_MENU"}}) {
    model = std::make_shared<UserProxy>(obj({{"player_id", 42}}));
    model->playerVO.department2 = 1;
    facade.registerProxy(model);
    std::map<std::string, rt::Value, std::less<>> t;
    t["film_type"] = obj({{"3", obj({{"film_type", 3}, {"type_name", "动作片"}, {"need_level", 1}})}});
    t["film_theme"] = obj({{"2", obj({{"film_theme", 2}, {"theme_name", "江湖"}, {"need_level", 1}})}});
    t["street_building"] =
        obj({{"2014", obj({{"street_building_id", 2014}, {"street_building_name", "铜锣湾广场"}})},
             {"2011", obj({{"street_building_id", 2011}, {"street_building_name", "铜锣湾大戏院"}})}});
    // The table is global to the process, so the destructor has to drop it again or the rows would
    // reach later tests.
    AppUtil::db = DBUtil::fromRaw(std::move(t));
  }
  ~GoodsTest() override { AppUtil::db.reset(); }

  // A film of the company, released unless told otherwise.
  std::shared_ptr<FilmVO> film(int sn, const std::string& name, int status = FilmStatus::FILM_ISSUE) {
    auto f = std::make_shared<FilmVO>();
    f->film_sn = sn;
    f->film_name = name;
    f->status = status;
    f->film_type = 3;
    f->film_theme = 2;
    f->film_score = 800;  // seven stars
    model->filmList.push_back(f);
    return f;
  }
  // Type 1 burns ordinary discs and type 2 high-definition ones. The film number is not checked
  // against the film list.
  std::shared_ptr<FilmProduceVO> run(int sn, int filmSn, int type, int quantity) {
    auto r = std::make_shared<FilmProduceVO>();
    r->produce_sn = sn;
    r->film_sn = filmSn;
    r->produce_type = type;
    r->produce_quantity = quantity;
    model->filmProduceList.push_back(r);
    return r;
  }
  void quest(int id, int status) {
    auto q = std::make_shared<QuestVO>();
    q->quest_id = id;
    q->status = status;
    model->questList.push_back(q);
  }

  std::shared_ptr<UserProxy> model;
};

}  // namespace kxtest
