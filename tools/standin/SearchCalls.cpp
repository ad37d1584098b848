/*
 * Runs a talent search in three steps that share the player's search_list and searcher_list
 * records. A search call makes its checks, draws the find, then stores a search record and marks
 * the scout working, both with the same end time. Settling compares those two times to free the
 * scout and advance the quests once. A receive call hands over the find after the end time: an
 * item goes into stock, an actor is signed for the fee or for liked items. Scout, item, actor and
 * player changes go into the call's update block, while the new search is itself the return value.
 */
#include "standin/SearchCalls.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "standin/FilmCalls.h"
#include "standin/Limits.h"
#include "standin/Quests.h"
#include "standin/Records.h"
#include "standin/StateFile.h"
#include "standin/Updates.h"

namespace standin {

namespace {

using Json = nlohmann::json;

// The same numbers return in each group with another meaning: 1 is an idle scout, a taken search
// and an item find. The first pair is a scout's status, the second a search's status, the last
// four a search's result_type.
constexpr int kIdle = 1;
constexpr int kWorking = 2;
constexpr int kNotTaken = 0;
constexpr int kTaken = 1;
constexpr int kNothing = 0;
constexpr int kItem = 1;
constexpr int kFiveStage = 2;
constexpr int kEpic = 3;
constexpr int kFiveStageLevel = 5;
// Seconds a found actor can be signed, counted from the search's end time: 24 * 3600 = 86400.
constexpr std::int64_t kWindow = std::int64_t{24} * 3600;
constexpr std::int64_t kFiveStageFee = 100000;

// A missing key or a value that is not a number reads as 0, so callers compare without checking
// first. A fraction is cut toward zero: 2.9 gives 2.
std::int64_t num(const Json& r, const char* key) {
  const auto it = r.find(key);
  if (it == r.end() || !it->is_number()) return 0;
  if (it->is_number_float()) return static_cast<std::int64_t>(it->get<double>());
  return it->get<std::int64_t>();
}

// Returns a pointer into the player's own list, so writes through it change the stored record. It
// must not be kept across an insertion into or removal from that same list, which can move the
// elements. Gives nullptr when no record has the serial.
Json* bySerial(Player& p, const char* list, const char* key, std::int64_t sn) {
  for (Json& r : p.list(list))
    if (num(r, key) == sn) return &r;
  return nullptr;
}

std::int64_t field(const Player& p, const char* key) { return p.record.get(key).toInt64(); }

// Copies the record's present values, so it has to be called after the fields are changed.
void updatePlayer(rt::Value& cmd, const Player& p, std::initializer_list<const char*> keys) {
  rt::Value u = rt::Value::object();
  for (const char* k : keys) u.set(k, p.record.get(k));
  rt::Value block = rt::Value::object();
  block.set("update_player", u);
  mergeUpdate(cmd, block);
}

// The prestige an actor of that stage asks before signing.
std::int64_t prestigeNeed(std::int64_t stage) {
  // Indexed by stage: stage 5 asks 200 and stage 9 asks 12000. A stage outside 0 to 9 asks
  // nothing.
  static constexpr std::int64_t kNeeds[] = {0, 0, 0, 0, 0, 200, 2400, 3600, 4800, 12000};
  return stage >= 0 && stage <= 9 ? kNeeds[stage] : 0;
}

// A whole number from the start of `text`, saturating; `fallback` without digits.
std::int64_t whole(const std::string& text, std::int64_t fallback) {
  // Only leading spaces are skipped: " 12x" gives 12, while "-3" gives the fallback because a sign
  // is not a digit. Capping at each step keeps n * 10 within 64 bits however long the text is.
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::int64_t n = 0;
  std::size_t digits = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits)
    n = std::min<std::int64_t>(std::numeric_limits<std::int32_t>::max(), n * 10 + (text[i] - '0'));
  return digits ? n : fallback;
}

// The items an actor likes, as (item id, count), in the order of the table's text.
std::vector<std::pair<std::int64_t, std::int64_t>> likes(const Tables& tables, const Json& actor) {
  // The text is pieces split by semicolons, each an id with an optional count: "101,2;205" gives
  // (101, 2) and (205, 1) if the item table has both.
  std::vector<std::pair<std::int64_t, std::int64_t>> out;
  const std::string like = actor.value("like", std::string());
  std::size_t start = 0;
  while (start <= like.size()) {
    // Without another semicolon the piece runs to the end of the text; start then becomes size +
    // 1, which ends the loop.
    const std::size_t end = std::min(like.find(';', start), like.size());
    const std::string piece = like.substr(start, end - start);
    start = end + 1;
    const std::size_t comma = piece.find(',');
    const std::int64_t id = whole(piece.substr(0, comma), -1);
    // Pieces without a number and ids the item table lacks are dropped, so they are not asked for
    // at signing.
    if (id < 0 || tables.row("item", id).is_null()) continue;
    out.emplace_back(id, comma == std::string::npos ? 1 : whole(piece.substr(comma + 1), 1));
  }
  return out;
}

// Ids of a table's rows whose `column` lies in [lo, hi], ascending.
std::vector<std::int64_t> rowsBetween(const Tables& tables, const char* table, const char* column, std::int64_t lo,
                                      std::int64_t hi) {
  std::vector<std::int64_t> out;
  for (const auto& [key, row] : tables.table(table).items()) {
    const std::int64_t v = num(row, column);
    if (v >= lo && v <= hi) out.push_back(whole(key, -1));
  }
  // The keys are text and come in text order, "10" before "9"; sorting the numbers makes front()
  // the lowest id and keeps draws repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

// The kind of find and the item or actor id that goes with it; by default nothing was found.
struct Find {
  int type = kNothing;
  std::int64_t result = 0;
};

// An actor of the kind the search type can meet: a fifth-stage one or an epic one (stage 6 on).
std::vector<std::int64_t> actorsOf(const Tables& tables, const Json& type, int kind) {
  // Intersects the search type's stages with those of the kind. A type allowing 4 to 7 gives 5 to
  // 5 for a fifth-stage actor and 6 to 7 for an epic one. Ranges that do not meet leave lo above
  // hi, hence an empty list.
  const std::int64_t lo = std::max(num(type, "min_actor_stage"), std::int64_t{kind == kEpic ? 6 : kFiveStageLevel});
  const std::int64_t hi = std::min(num(type, "max_actor_stage"), std::int64_t{kind == kEpic ? 9 : kFiveStageLevel});
  return rowsBetween(tables, "actor", "actor_stage", lo, hi);
}

// What a search finds: the scripted outcome when a test arranged one, otherwise a draw from
// the search type's stage ranges. Decided at the start, so that the client, which shows the
// find from the record it holds once the end has passed, needs no further call to see it.
Find draw(World& world, const Json& type, std::int64_t serial) {
  const Tables& tables = world.tables();
  Find f;
  // A test may give just the result type as a number, or an object that also names the id. An id
  // left at 0 is filled in below with the lowest matching one.
  if (auto s = world.takeScripted("search")) {
    if (s->is_number_integer()) f.type = s->get<int>();
    if (s->is_object()) {
      f.type = s->value("result_type", kNothing);
      f.result = s->value("result", std::int64_t{0});
    }
    if (f.result == 0 && f.type == kItem) {
      const auto items =
          rowsBetween(tables, "item", "item_stage", num(type, "min_item_stage"), num(type, "max_item_stage"));
      if (!items.empty()) f.result = items.front();
    }
    if (f.result == 0 && (f.type == kFiveStage || f.type == kEpic)) {
      auto actors = actorsOf(tables, type, f.type);
      // When the search type allows no such actor, the wider range is tried so that the arranged
      // kind can still be met.
      if (actors.empty()) actors = rowsBetween(tables, "actor", "actor_stage", f.type == kEpic ? 6 : 5, 9);
      if (!actors.empty()) f.result = actors.front();
    }
    return f;
  }
  // The draw depends only on the serial, the search type and the tables, so it can be repeated.
  // Serial 1 gives r = 2654435761 and roll 61, an item; with four items, 26544357 % 4 picks index
  // 1.
  const std::uint64_t r = static_cast<std::uint64_t>(serial) * 2654435761u;
  const int roll = static_cast<int>(r % 100);
  const auto epic = actorsOf(tables, type, kEpic);
  const auto five = actorsOf(tables, type, kFiveStage);
  const auto items =
      rowsBetween(tables, "item", "item_stage", num(type, "min_item_stage"), num(type, "max_item_stage"));
  // A band whose list is empty falls through to the next: a roll of 85 without epic actors tries a
  // fifth-stage one, then an item, then ends with nothing. Rolls below 30 find nothing.
  if (roll >= 80 && !epic.empty()) return {kEpic, epic[(r / 100) % epic.size()]};
  if (roll >= 65 && !five.empty()) return {kFiveStage, five[(r / 100) % five.size()]};
  if (roll >= 30 && !items.empty()) return {kItem, items[(r / 100) % items.size()]};
  return f;
}

// Every refusal is thrown before the first write to the player's records, so a refused call
// neither charges nor occupies a scout.
rt::Value search(Call& c) {
  Player& p = c.player();
  World& w = c.world;
  const Tables& tables = w.tables();
  const std::int64_t searchId = c.arg(0).toInt64();
  const std::int64_t scoutSn = c.arg(1).toInt64();
  const std::int64_t streetId = c.arg(2).toInt64();
  const Json& type = tables.row("search", searchId);
  if (type.is_null()) throw CallError{1, "PHP:没有这种搜索方式"};
  Json* scout = bySerial(p, "searcher_list", "searcher_sn", scoutSn);
  if (!scout) throw CallError{1, "PHP:公司没有这位星探"};
  // A working status blocks only while its end time lies ahead.
  if (num(*scout, "status") == kWorking && num(*scout, "status_time") > w.now())
    throw CallError{1, "PHP:这位星探正在工作中"};
  if (tables.row("street", streetId).is_null()) throw CallError{1, "PHP:没有这个地点"};
  if (runningProcesses(w, p) >= tables.config("process_max", 5)) throw CallError{1, "PHP:当前进程已满"};
  const std::int64_t money = num(type, "need_money");
  const std::int64_t gold = num(type, "need_gold");
  if (money > 0 && field(p, "money") < money) throw CallError{1, "PHP:港币不足"};
  if (gold > 0 && field(p, "gold") < gold) throw CallError{1, "PHP:钻石不足"};

  // The time the launch screen shows for the scout's efficiency.
  const double efficiency = static_cast<double>(std::clamp<std::int64_t>(num(*scout, "efficiency"), 0, 100));
  // From 30 minutes at efficiency 0 down to 20 at 100; efficiency 50 gives 25 minutes, 1500
  // seconds.
  const auto seconds = static_cast<std::int64_t>((20.0 + 10.0 * (1.0 - efficiency / 100.0)) * 60.0);
  // Taken before the draw, which uses the serial as its source of chance.
  const std::int64_t sn = w.nextSerial();
  const Find find = draw(w, type, sn);
  Json record = makeRecord(tables, "search_list",
                           {{"search_sn", sn},
                            {"search_id", searchId},
                            {"searcher_sn", scoutSn},
                            {"status", kNotTaken},
                            {"status_time", w.now() + seconds},
                            {"result_type", find.type},
                            {"result", find.result}},
                           p.playerId, w.now());
  // The search and the scout get the same end time; settleSearches relies on that to tell which
  // search the scout is on.
  p.list("search_list").push_back(record);
  (*scout)["status"] = kWorking;
  (*scout)["status_time"] = w.now() + seconds;
  addToUpdate(c.cmd, "update_searcher", *scout);
  if (money > 0) p.record.set("money", rt::Value(field(p, "money") - money));
  if (gold > 0) p.record.set("gold", rt::Value(field(p, "gold") - gold));
  updatePlayer(c.cmd, p, {"money", "gold"});
  return jsonToValue(record);
}

// Raises the first record of the item by one. Without one it adds a record whose quantity is left
// to makeRecord.
void addItem(Call& c, Player& p, std::int64_t itemId) {
  for (Json& it : p.list("item_list")) {
    if (num(it, "item_id") != itemId) continue;
    it["quantity"] = num(it, "quantity") + 1;
    addToUpdate(c.cmd, "update_items", it);
    return;
  }
  Json item = makeRecord(c.world.tables(), "item_list", {{"item_sn", c.world.nextSerial()}, {"item_id", itemId}},
                         p.playerId, c.world.now());
  p.list("item_list").push_back(item);
  addToUpdate(c.cmd, "update_items", item);
}

// Sums over the list because an item may be spread over several records, which spend also draws on
// in turn.
std::int64_t held(Player& p, std::int64_t itemId) {
  std::int64_t n = 0;
  for (const Json& it : p.list("item_list"))
    if (num(it, "item_id") == itemId) n += num(it, "quantity");
  return n;
}

// Spends `count` of an item; records used up stay with quantity 0 in the update, which is how
// the client learns of them, and leave the server's list.
void spend(Call& c, Player& p, std::int64_t itemId, std::int64_t count) {
  Json& items = p.list("item_list");
  for (Json& it : items) {
    if (count <= 0) break;
    if (num(it, "item_id") != itemId) continue;
    // Spending 5 from records of 3 and 4 empties the first and leaves 2 in the second.
    const std::int64_t take = std::min(count, num(it, "quantity"));
    it["quantity"] = num(it, "quantity") - take;
    count -= take;
    addToUpdate(c.cmd, "update_items", it);
  }
  // Runs after the updates are added, since an emptied record can no longer be sent once it is
  // erased.
  items.erase(std::remove_if(items.begin(), items.end(), [](const Json& it) { return num(it, "quantity") <= 0; }),
              items.end());
}

void sign(Call& c, Player& p, const Json& search) {
  World& w = c.world;
  const Tables& tables = w.tables();
  // The window is open up to 86399 seconds after the end; at 86400 the call is refused.
  if (w.now() - num(search, "status_time") >= kWindow) throw CallError{1, "PHP:招募时间已过"};
  const std::int64_t actorId = num(search, "result");
  const Json& actor = tables.row("actor", actorId);
  if (actor.is_null()) throw CallError{1, "PHP:这位艺人不存在"};
  for (const Json& a : p.list("actor_list"))
    if (num(a, "actor_id") == actorId) throw CallError{1, "PHP:这位艺人已经在公司旗下"};
  if (static_cast<long long>(p.list("actor_list").size()) >= companyLimit(w, p, Limit::Actors))
    throw CallError{1, "PHP:公司艺人数量已达上限"};
  if (field(p, "prestige") < prestigeNeed(num(actor, "actor_stage"))) throw CallError{1, "PHP:公司声望不足"};
  const bool epic = num(search, "result_type") == kEpic;
  if (epic) {
    // Checks the whole list of liked items before spending the first, so a shortage leaves the
    // stock untouched.
    for (const auto& [id, count] : likes(tables, actor))
      if (held(p, id) < count) throw CallError{1, "PHP:喜好品不足"};
    for (const auto& [id, count] : likes(tables, actor)) spend(c, p, id, count);
  } else {
    if (field(p, "money") < kFiveStageFee) throw CallError{1, "PHP:港币不足，无法支付签约费"};
    p.record.set("money", rt::Value(field(p, "money") - kFiveStageFee));
    updatePlayer(c.cmd, p, {"money"});
  }
  Json joined =
      makeRecord(tables, "actor_list", {{"actor_sn", w.nextSerial()}, {"actor_id", actorId}}, p.playerId, w.now());
  p.list("actor_list").push_back(joined);
  addToUpdate(c.cmd, "update_actor", joined);
  if (epic) advanceQuests(w, p, c.cmd, Goal::SignEpic);
}

// The search is marked taken only after addItem or sign has returned. A refusal from either, such
// as too little money, leaves it untaken, so the player can try again.
rt::Value receive(Call& c) {
  Player& p = c.player();
  Json* search = bySerial(p, "search_list", "search_sn", c.arg(0).toInt64());
  if (!search) throw CallError{1, "PHP:没有这次搜索"};
  if (num(*search, "status_time") > c.world.now()) throw CallError{1, "PHP:搜索还没有结束"};
  if (num(*search, "status") != kNotTaken) throw CallError{1, "PHP:这次搜索的结果已经领取"};
  switch (num(*search, "result_type")) {
    case kItem:
      if (c.world.tables().row("item", num(*search, "result")).is_null()) throw CallError{1, "PHP:这件物品不存在"};
      addItem(c, p, num(*search, "result"));
      break;
    case kFiveStage:
    case kEpic:
      sign(c, p, *search);
      break;
    default:
      throw CallError{1, "PHP:这次搜索一无所获"};
  }
  (*search)["status"] = kTaken;
  addToUpdate(c.cmd, "update_search", *search);
  return rt::Value(true);
}

}  // namespace

void addSearchCalls(HandlerTable& t) {
  t["Vr_search.search"] = search;
  t["Vr_search.receive_result"] = receive;
}

// The scout's working status doubles as the mark that this search has not been counted, so it must
// be read before it is reset. Once the scout is idle, a further call sends the scout again but
// does not advance the quests. The search record itself is not changed here.
void endSearch(World& world, Player& player, Json& search, rt::Value& cmd) {
  Json* scout = bySerial(player, "searcher_list", "searcher_sn", num(search, "searcher_sn"));
  // The scout still on this very search: its end has not been counted yet.
  const bool counted = !scout || num(*scout, "status") != kWorking;
  if (scout) {
    (*scout)["status"] = kIdle;
    (*scout)["status_time"] = 0;
    addToUpdate(cmd, "update_searcher", *scout);
  }
  if (!counted) advanceQuests(world, player, cmd, Goal::Search);
}

void settleSearches(World& world, Player& player, rt::Value& cmd) {
  const std::int64_t now = world.now();
  for (Json& s : player.list("search_list")) {
    const std::int64_t end = num(s, "status_time");
    if (end > now) continue;
    const Json* scout = bySerial(player, "searcher_list", "searcher_sn", num(s, "searcher_sn"));
    // Ended searches stay in the list, so the end times must match too. If one ended at 1000 and
    // its scout was sent out again until 5000, settling at 2000 leaves the scout on the new
    // search.
    if (scout && num(*scout, "status") == kWorking && num(*scout, "status_time") == end)
      endSearch(world, player, s, cmd);
  }
}

}  // namespace standin
