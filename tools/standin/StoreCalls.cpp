#include "standin/StoreCalls.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "standin/Records.h"
#include "standin/Tables.h"
#include "standin/Updates.h"

namespace standin {

namespace {

using Json = nlohmann::json;

constexpr std::int64_t kMaxCount = 999;

std::int64_t num(const Json& r, const char* key) { return r.value(key, std::int64_t{0}); }

// The count as the client sends it, the text typed in the row (a number is taken too); 0 for
// anything that is not a whole number from 1 to 999.
std::int64_t countOf(const rt::Value& v) {
  if (v.isNumber()) {
    const double d = v.toNumber();
    return d >= 1 && d <= kMaxCount && std::floor(d) == d ? static_cast<std::int64_t>(d) : 0;
  }
  if (!v.isString()) return 0;
  const std::string text = v.toString();
  if (text.empty() || text.size() > 3 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  return std::stoll(text);
}

// [item_id, count]: the price of the count, with the item's discount, is paid in diamonds and
// the items join the player's stack of that item, or a new one.
rt::Value buy(Call& c) {
  Player& p = c.player();
  const Tables& tables = c.world.tables();
  const auto itemId = static_cast<std::int64_t>(c.arg(0).toNumber());
  const Json& item = tables.row("item", itemId);
  if (!item.is_object() || num(item, "is_goods") != 1) throw CallError{1, "PHP:商城没有出售该物品"};
  const std::int64_t count = countOf(c.arg(1));
  if (count < 1) throw CallError{2, "PHP:购买数量必须在1到999之间"};
  std::int64_t cost = num(item, "price") * count;
  if (num(item, "discount") > 0) cost = cost * num(item, "discount") / 100;
  const auto gold = static_cast<std::int64_t>(p.record.get("gold").toNumber());
  if (gold < cost) throw CallError{3, "PHP:钻石不足"};

  Json& items = p.list("item_list");
  auto stack = std::find_if(items.begin(), items.end(), [&](const Json& s) { return num(s, "item_id") == itemId; });
  if (stack == items.end()) {
    items.push_back(makeRecord(tables, "item_list",
                               {{"item_sn", c.world.nextSerial()}, {"item_id", itemId}, {"quantity", count}},
                               p.playerId, c.world.now()));
    stack = items.end() - 1;
  } else {
    (*stack)["quantity"] = num(*stack, "quantity") + count;
  }
  p.record.set("gold", rt::Value(gold - cost));
  rt::Value player = rt::Value::object();
  player.set("gold", p.record.get("gold"));
  rt::Value cmd = rt::Value::object();
  cmd.set("update_player", player);
  mergeUpdate(c.cmd, cmd);
  addToUpdate(c.cmd, "update_items", *stack);
  return rt::Value(true);
}

// [item_sn]: the whole stack leaves the bag. The client removes it itself on success.
rt::Value deleteItem(Call& c) {
  Player& p = c.player();
  const auto itemSn = static_cast<std::int64_t>(c.arg(0).toNumber());
  Json& items = p.list("item_list");
  auto stack = std::find_if(items.begin(), items.end(), [&](const Json& s) { return num(s, "item_sn") == itemSn; });
  if (stack == items.end()) throw CallError{1, "PHP:背包里没有该物品"};
  items.erase(stack);
  return rt::Value(true);
}

}  // namespace

void addStoreCalls(HandlerTable& t) {
  t["Vr_item.buy_mall_goods"] = buy;
  t["Vr_item.delete_item"] = deleteItem;
}

}  // namespace standin
