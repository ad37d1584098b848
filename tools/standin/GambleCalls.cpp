/*
 * Answers the lucky draw call in two phases: everything that can refuse runs first, then the price
 * is taken and the prizes are credited. The first phase checks kind and count, parses the kind's
 * wheel, works out free draws and price, and settles which prizes are won, turning tier codes into
 * real books. The second phase changes the player's record, item stacks and free-draw counter, and
 * gathers the same changes in the call's update block. A new check belongs in the first phase,
 * because a refusal does not undo changes already made.
 */
#include "standin/GambleCalls.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "standin/Quests.h"
#include "standin/Records.h"
#include "standin/Tables.h"
#include "standin/Updates.h"

namespace standin {

namespace {

using Json = nlohmann::json;

// The one kind whose draws can be free; every other kind is charged from the first draw.
constexpr int kFreeKind = 1;
// Key in the player's op counters holding how many free draws are already used.
constexpr const char* kFreeCounter = "8";
constexpr int kTalentBook = 5;

// A positive code is an item id. Code -1 is money, -2 gold, -3 prestige, and -11 to -13 stand for
// a random talent book of tier 1 to 3.
struct Prize {
  std::int64_t code = 0;
  std::int64_t quantity = 0;
};

// A missing key reads as 0, but a key that holds text or null makes the JSON library throw.
std::int64_t num(const Json& r, const char* key) { return r.value(key, std::int64_t{0}); }

// Diamonds per draw, as the client prices them.
std::int64_t costOf(std::int64_t kind) {
  // A kind without a case costs 0, so a new row in the gambling table needs its price added here.
  switch (kind) {
    case 1:
      return 50;
    case 2:
      return 100;
    case 3:
      return 150;
    default:
      return 0;
  }
}

// Accepts text only if the number reaches its end: "12x" stops after two of three characters and
// fails. Empty or overflowing text makes stoll throw, which becomes false. Use out only after
// true, since "12x" has already written 12.
bool readWhole(const std::string& text, std::int64_t& out) {
  std::size_t used = 0;
  try {
    out = std::stoll(text, &used);
  } catch (const std::exception&) {
    return false;
  }
  return used == text.size();
}

// The wheel of a kind: "|" groups of ";" fields, the first of each group unused, the others
// "code,quantity"; a field without both parts is passed over.
std::vector<Prize> wheelOf(const std::string& content) {
  std::vector<Prize> out;
  std::stringstream groups(content);
  for (std::string group; std::getline(groups, group, '|');) {
    std::stringstream fields(group);
    std::string field;
    // Reads past the group's first field, so "0;101,2;-1,500" gives the prizes {101,2} and
    // {-1,500}.
    std::getline(fields, field, ';');
    while (std::getline(fields, field, ';')) {
      const auto comma = field.find(',');
      Prize p;
      if (comma == std::string::npos || !readWhole(field.substr(0, comma), p.code) ||
          !readWhole(field.substr(comma + 1), p.quantity))
        continue;
      out.push_back(p);
    }
  }
  return out;
}

// Spreads neighbouring inputs far apart, so consecutive serials do not pick consecutive entries.
// It has no state: the same input gives the same result.
std::uint64_t mix(std::uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  return x;
}

// The talent books of a tier, in id order.
std::vector<std::int64_t> booksOf(const Tables& tables, std::int64_t tier) {
  std::vector<std::int64_t> ids;
  for (const auto& [id, row] : tables.table("item").items())
    if (num(row, "item_type") == kTalentBook && num(row, "param_2") == tier) ids.push_back(num(row, "item_id"));
  // A JSON object iterates by key text, where "10" comes before "9"; sorting by number keeps the
  // choice of book independent of that.
  std::sort(ids.begin(), ids.end());
  return ids;
}

// The prizes of this call: what a test scripted comes first (one prize, or a list of them
// for the next draws in order), the rest drawn from the wheel.
std::vector<Prize> drawPrizes(World& w, const std::vector<Prize>& wheel, int count) {
  std::vector<Prize> out;
  // One scripted entry may fill several draws, so the loop asks again until count is reached or
  // none is left. Entries of a list beyond count are not put back here.
  while (static_cast<int>(out.size()) < count) {
    std::optional<Json> s = w.takeScripted("gamble");
    if (!s) break;
    const Json list = s->is_array() ? *s : Json::array({*s});
    for (const Json& p : list) {
      if (static_cast<int>(out.size()) >= count) break;
      if (!p.is_object()) throw CallError{8, "PHP:脚本奖品格式错误"};
      // A missing or non-positive quantity becomes 1. A missing item_id becomes 0, which gamble
      // refuses later.
      out.push_back({num(p, "item_id"), std::max<std::int64_t>(1, p.value("quantity", std::int64_t{1}))});
    }
  }
  while (static_cast<int>(out.size()) < count) {
    // The serial is taken anew for each draw, so ten draws within one second still get different
    // inputs. The modulo needs a wheel with entries, which gamble checks beforehand. A prize
    // listed twice on the wheel has twice the chance.
    const std::uint64_t r = mix(static_cast<std::uint64_t>(w.nextSerial()) + static_cast<std::uint64_t>(w.now()));
    out.push_back(wheel[r % wheel.size()]);
  }
  return out;
}

// Adds to the first stack of the item or creates one. Either way the update block gets the whole
// record with its new total, not the amount added.
void addStack(Call& c, Player& p, std::int64_t itemId, std::int64_t quantity) {
  for (Json& it : p.list("item_list")) {
    if (num(it, "item_id") != itemId) continue;
    it["quantity"] = num(it, "quantity") + quantity;
    addToUpdate(c.cmd, "update_items", it);
    return;
  }
  Json item = makeRecord(c.world.tables(), "item_list",
                         {{"item_sn", c.world.nextSerial()}, {"item_id", itemId}, {"quantity", quantity}}, p.playerId,
                         c.world.now());
  p.list("item_list").push_back(item);
  addToUpdate(c.cmd, "update_items", item);
}

void addTo(Player& p, const char* key, std::int64_t amount) {
  p.record.set(key, rt::Value(p.record.get(key).toInt64() + amount));
}

// [gambling_id, draws]: the prizes in the order drawn, each {item_id, quantity}; a tier code
// comes back as the talent book it gave.
rt::Value gamble(Call& c) {
  Player& p = c.player();
  World& w = c.world;
  const Tables& tables = w.tables();
  const rt::Value kindArg = c.arg(0);
  const rt::Value countArg = c.arg(1);
  if (!kindArg.isNumber()) throw CallError{1, "PHP:没有这种抽奖"};
  const std::int64_t kind = kindArg.toInt64();
  const Json& row = tables.row("gambling", kind);
  if (!row.is_object()) throw CallError{1, "PHP:没有这种抽奖"};
  // The count is compared as a double, so 1.5 is refused instead of being cut to 1; a non-number
  // becomes 0 and is refused too.
  const double asked = countArg.isNumber() ? countArg.toNumber() : 0;
  if (asked != 1 && asked != 10) throw CallError{2, "PHP:只能抽一次或十次"};
  const int count = static_cast<int>(asked);
  const std::vector<Prize> wheel = wheelOf(row.value("content", std::string()));
  if (wheel.empty()) throw CallError{3, "PHP:这个转盘没有奖品"};

  const std::int64_t used = num(p.op, kFreeCounter);
  const std::int64_t freeLeft =
      kind == kFreeKind ? std::max<std::int64_t>(0, tables.config("free_gamble", 3) - used) : 0;
  // Free draws are used up before paid ones. With 3 free a day, 1 used and ten draws of kind 1, 2
  // are free and the price is 8 * 50 = 400.
  const std::int64_t freeTaken = std::min<std::int64_t>(freeLeft, count);
  const std::int64_t price = (count - freeTaken) * costOf(kind);
  // Checked against the gold held before the draw, so gold won in this call cannot help to pay for
  // it.
  if (p.record.get("gold").toInt64() < price) throw CallError{4, "PHP:钻石不足"};

  std::vector<Prize> prizes = drawPrizes(w, wheel, count);
  for (Prize& prize : prizes) {
    if (prize.code <= -11 && prize.code >= -13) {
      // Code -12 gives tier -10 + 12 = 2. The code is then replaced by the book's id, so the item
      // check below covers the book as well.
      const auto books = booksOf(tables, -10 - prize.code);
      if (books.empty()) throw CallError{5, "PHP:没有这一阶的天赋书"};
      prize.code = books[mix(static_cast<std::uint64_t>(w.nextSerial())) % books.size()];
    }
    if (prize.code > 0 && !tables.row("item", prize.code).is_object()) throw CallError{6, "PHP:奖品道具不存在"};
    // Leaves only positive codes and -1 to -3, exactly those the crediting loop handles.
    if (prize.code == 0 || prize.code < -3) throw CallError{7, "PHP:奖品不存在"};
  }

  // Every refusal is behind us: from here on the draw is paid and credited.
  if (price > 0) addTo(p, "gold", -price);
  std::int64_t prestige = 0;
  rt::Value data = rt::Value::array();
  for (const Prize& prize : prizes) {
    if (prize.code == -1) addTo(p, "money", prize.quantity);
    if (prize.code == -2) addTo(p, "gold", prize.quantity);
    // Prestige is summed and added once after the loop, so the quests advance once, with the final
    // total.
    if (prize.code == -3) prestige += prize.quantity;
    if (prize.code > 0) addStack(c, p, prize.code, prize.quantity);
    rt::Value won = rt::Value::object();
    won.set("item_id", rt::Value(prize.code));
    won.set("quantity", rt::Value(prize.quantity));
    data.push(won);
  }
  if (prestige > 0) addTo(p, "prestige", prestige);
  rt::Value player = rt::Value::object();
  // These are balances after the draw, sent whether or not they changed.
  for (const char* key : {"money", "gold", "prestige"}) player.set(key, p.record.get(key));
  rt::Value block = rt::Value::object();
  block.set("update_player", player);
  if (freeTaken > 0) {
    p.op[kFreeCounter] = used + freeTaken;
    rt::Value op = rt::Value::object();
    op.set(kFreeCounter, rt::Value(used + freeTaken));
    block.set("update_op", op);
  }
  mergeUpdate(c.cmd, block);
  if (prestige > 0) advanceQuests(w, p, c.cmd, Goal::Prestige, static_cast<int>(p.record.get("prestige").toInt64()));
  return data;
}

}  // namespace

void addGambleCalls(HandlerTable& t) { t["Vr_item.gamble"] = gamble; }

}  // namespace standin
