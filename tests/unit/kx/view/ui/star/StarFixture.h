#pragma once
// A company with a player model and the few table rows the star screens name: two talents, two
// talent books and a third that teaches a talent the table lacks, and one actor with a
// biography, on the screen fixture with the shipped packages.

#include <memory>
#include <string>

#include "kx/proxy/UserProxy.h"
#include "kx/util/DBUtil.h"
#include "support/ScreenFixture.h"
#include "support/Values.h"

namespace kxtest {

class StarTest : public ScreenTest {
 protected:
  StarTest()
      : ScreenTest({.interests = {Notis::UI_SHOW, Notis::UI_HIDE, Notis::UI_SHOW_MSG, "TopMediatoe.SHOWDATA_MENU"}}) {
    model = std::make_shared<UserProxy>(obj({{"player_id", 42}}));
    facade.registerProxy(model);
    std::map<std::string, rt::Value, std::less<>> t;
    auto talent = [](int id, const char* name, const char* text, int kind, double add) {
      return obj({{"talent_id", id},
                  {"talent_name", name},
                  {"description", text},
                  {"add_1_type", kind},
                  {"add_1_value", add}});
    };
    t["actor_talent"] = obj({{"3", talent(3, "身手敏捷", "翻滚跳跃不用替身，动作+5。", 3, 5)},
                             {"7", talent(7, "武术世家", "自幼习武，动作+10。", 3, 10)}});
    auto book = [](int id, int teaches) { return obj({{"item_id", id}, {"item_type", 5}, {"param_1", teaches}}); };
    t["item"] = obj({{"5005", book(5005, 5)}, {"5007", book(5007, 7)}});
    t["actor"] = obj({{"1001", obj({{"actor_id", 1001},
                                    {"head_id", 1},
                                    {"actor_name", "黄志明"},
                                    {"sex", 1},
                                    {"growth", 1.1},
                                    {"talent1", 25},
                                    {"talent3", 31},
                                    {"completion1", 8},
                                    {"description", "茶餐厅伙计出身。"}})}});
    AppUtil::db = DBUtil::fromRaw(std::move(t));
  }
  ~StarTest() override { AppUtil::db.reset(); }

  // An owned actor of the company.
  std::shared_ptr<ActorVO> actor(int sn, const std::string& name, const std::string& talents = "", int actorId = 1001) {
    auto a = std::make_shared<ActorVO>();
    a->actor_sn = sn;
    a->actor_id = actorId;
    a->head_id = 1;
    a->actor_name = name;
    a->level = 3;
    a->sex = 1;
    a->hp = 40;
    a->talent = talents;
    model->actorList.push_back(a);
    return a;
  }
  std::shared_ptr<ItemVO> item(int sn, int itemId) {
    auto i = std::make_shared<ItemVO>();
    i->item_sn = sn;
    i->item_id = itemId;
    i->quantity = 1;
    model->itemList.push_back(i);
    return i;
  }

  std::shared_ptr<UserProxy> model;
};

}  // namespace kxtest
