#pragma once
// A company with diamonds and a small item table for the store and bag screens, on the screen
// fixture with the shipped packages.
//
//   id    name        type  sold  price  discount  order
//   1001  玫瑰花束      1     1     10     0         2
//   1002  法式香水      1     1     20     0         1
//   1003  黑胶唱片      1     1     15     0         2
//   1004  金像奖杯      1     0     40     0         3
//   1009  珍藏红酒      1     1     30     80        9
//   2001  体力饮料      2     1     5      0         1
//   4001  签名照        4     0     50     50        1
//   5007  天赋书·武术世家 5    1     150    0         7   (picture 5020001)

#include <memory>
#include <string>

#include "kx/proxy/UserProxy.h"
#include "kx/util/DBUtil.h"
#include "support/ScreenFixture.h"
#include "support/Values.h"

namespace kxtest {

class ItemsTest : public ScreenTest {
 protected:
  ItemsTest()
      : ScreenTest({.interests = {Notis::UI_SHOW, Notis::UI_HIDE, Notis::UI_SHOW_MSG, "UIStoreMain.UPDATE",
                                  "UIBag.UPDATA_BUG"}}) {
    model = std::make_shared<UserProxy>(obj({{"player_id", 42}}));
    model->playerVO.gold = 100;
    facade.registerProxy(model);
    items({row(1001, "玫瑰花束", 1, 1, 10, 0, 2), row(1002, "法式香水", 1, 1, 20, 0, 1),
           row(1003, "黑胶唱片", 1, 1, 15, 0, 2), row(1004, "金像奖杯", 1, 0, 40, 0, 3),
           row(1009, "珍藏红酒", 1, 1, 30, 80, 9), row(2001, "体力饮料", 2, 1, 5, 0, 1),
           row(4001, "签名照", 4, 0, 50, 50, 1), row(5007, "天赋书·武术世家", 5, 1, 150, 0, 7, 5020001)});
  }
  ~ItemsTest() override { AppUtil::db.reset(); }

  static rt::Value row(int id, const char* name, int type, int sold, int price, int discount, int order,
                       int image = 0) {
    return obj({{"item_id", id},
                {"item_image", image ? image : id},
                {"item_name", name},
                {"item_type", type},
                {"description", std::string(name) + "的说明"},
                {"is_goods", sold},
                {"price", price},
                {"discount", discount},
                {"order", order}});
  }
  // The item table from now on.
  static void items(const std::vector<rt::Value>& rows) {
    rt::Value table = rt::Value::object();
    for (const auto& r : rows) table.set(std::to_string(r.get("item_id").toInt()), r);
    std::map<std::string, rt::Value, std::less<>> t;
    t["item"] = table;
    AppUtil::db = DBUtil::fromRaw(std::move(t));
  }

  std::shared_ptr<ItemVO> stack(int sn, int itemId, int quantity) {
    auto s = std::make_shared<ItemVO>();
    s->item_sn = sn;
    s->item_id = itemId;
    s->quantity = quantity;
    model->itemList.push_back(s);
    return s;
  }

  // Answers the shared dialog the screen asked for last with its first button.
  void confirm() {
    std::vector<DialogRecord> d = recorder->dialogRecords();
    ASSERT_FALSE(d.empty());
    ASSERT_TRUE(d.back().rhand);
    d.back().rhand({});
  }

  std::shared_ptr<UserProxy> model;
};

}  // namespace kxtest
