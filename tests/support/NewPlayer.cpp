/*
 * Fills the application's shared state with what the role creation screens read: a player model in
 * the facade and three small tables in AppUtil::db. The two functions are independent, but
 * newPlayer needs AppUtil::facade to exist already.
 */
#include "support/NewPlayer.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "kx/base/KXFacade.h"
#include "kx/proxy/UserProxy.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "support/Values.h"

namespace kxtest {

void newPlayer(const std::string& name, int sex, int origin) {
  // The values go in twice, as the constructor's object and then field by field, so playerVO holds
  // them whatever the constructor takes from the object.
  auto proxy = std::make_shared<UserProxy>(obj({{"player_name", name}, {"sex", sex}, {"origin_id", origin}}));
  proxy->playerVO.player_name = name;
  proxy->playerVO.sex = sex;
  proxy->playerVO.origin_id = origin;
  AppUtil::facade->registerProxy(proxy);
}

void creationTables() {
  // Builds a table as an object whose keys are the text of each row's id column.
  auto rows = [](const std::vector<rt::Value>& list, const char* key) {
    rt::Value map = rt::Value::object();
    for (const auto& r : list) map.set(r.get(key).toString(), r);
    return map;
  };
  std::map<std::string, rt::Value, std::less<>> t;
  t["origin"] = rows({obj({{"origin_id", 1}, {"origin_name", "渔村子弟"}, {"description", "在香港仔的渔船上长大。"}}),
                      obj({{"origin_id", 2}, {"origin_name", "唐楼街坊"}, {"description", "九龙城寨边的唐楼里长大。"}}),
                      obj({{"origin_id", 3}, {"origin_name", "留洋学子"}, {"description", "刚从英国读完电影回来。"}})},
                     "origin_id");
  t["city"] = rows({obj({{"city_id", 2}, {"city_name", "九龙"}, {"description", "人烟稠密，戏院林立。"}}),
                    obj({{"city_id", 1}, {"city_name", "香港岛"}, {"description", "洋行与银行的所在。"}})},
                   "city_id");
  // City 1 has two streets with 120 + 80 = 200 people and city 2 has one with 300, so a sum or
  // filter by city gives different results for each.
  t["street"] = rows({obj({{"street_id", 1}, {"city_id", 1}, {"population", 120}}),
                      obj({{"street_id", 2}, {"city_id", 1}, {"population", 80}}),
                      obj({{"street_id", 3}, {"city_id", 2}, {"population", 300}})},
                     "street_id");
  // This replaces the whole store, so tables set up earlier are gone afterwards.
  AppUtil::db = DBUtil::fromRaw(std::move(t));
}

}  // namespace kxtest
