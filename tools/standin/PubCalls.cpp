/*
 * Lists the epic actors on offer and charges items for asking after one. The ask call reads the
 * price from the "ask_need" row of the actor's stage, takes it from a copy of the bag, and puts
 * the copy in place only when every need was met. The entries it drew on then go to the client.
 */
#include "standin/PubCalls.h"

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "standin/StateFile.h"
#include "standin/Updates.h"

namespace standin {

namespace {

using Json = nlohmann::json;

constexpr std::int64_t kFirstEpicStage = 6;
constexpr std::int64_t kLastEpicStage = 9;

std::int64_t num(const Json& r, const char* key) {
  auto it = r.find(key);
  return it != r.end() && it->is_number() ? static_cast<std::int64_t>(it->get<double>()) : 0;
}

// Both calls share this test: the stage must be 6 to 9 and "enabled" not 0, so a row that lacks
// either field fails.
bool epic(const Json& row) {
  const std::int64_t stage = num(row, "actor_stage");
  return stage >= kFirstEpicStage && stage <= kLastEpicStage && num(row, "enabled") != 0;
}

struct Need {
  std::int64_t itemId = 0;
  std::int64_t quantity = 0;
};

// from_chars skips no blanks, hence the trimming; text that does not begin with a number leaves n
// at 0.
std::int64_t readInt(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  std::int64_t n = 0;
  std::from_chars(text.data(), text.data() + text.size(), n);
  return n;
}

// "id,quantity;" pairs; what follows the last ";" is no pair.
std::vector<Need> needsOf(const std::string& text) {
  // "101,2;102,1;" gives two needs, and a piece without a comma is passed over.
  std::vector<Need> out;
  std::size_t from = 0;
  for (std::size_t end = text.find(';'); end != std::string::npos; from = end + 1, end = text.find(';', from)) {
    const std::string_view pair(text.data() + from, end - from);
    const std::size_t comma = pair.find(',');
    if (comma == std::string_view::npos) continue;
    out.push_back({readInt(pair.substr(0, comma)), readInt(pair.substr(comma + 1))});
  }
  return out;
}

// One entry must cover the whole need: two entries of 1 do not meet a need of 2.
Json* heldEntry(Json& bag, const Need& need) {
  for (Json& item : bag)
    if (num(item, "item_id") == need.itemId && num(item, "quantity") >= need.quantity) return &item;
  return nullptr;
}

}  // namespace

void addPubCalls(HandlerTable& t) {
  t["Vr_search.get_able_epic_actor"] = [](Call& c) {
    rt::Value ids = rt::Value::array();
    for (const auto& [id, row] : c.world.tables().table("actor").items())
      if (epic(row)) ids.push(num(row, "actor_id"));
    return ids;
  };
  t["Vr_search.ask"] = [](Call& c) {
    Player& p = c.player();
    const Json& actor = c.world.tables().row("actor", c.arg(0).toInt());
    if (!actor.is_object() || !epic(actor)) throw CallError{1, "PHP:该艺人不存在"};
    const Json& stage = c.world.tables().row("ask_need", num(actor, "actor_stage"));
    // A missing row gives an empty text and so no needs, and the call then succeeds without taking
    // anything.
    const std::vector<Need> needs = needsOf(stage.is_object() ? stage.value("need", std::string()) : std::string());
    // The items are taken from a copy of the bag, so that a refusal takes nothing.
    Json bag = p.list("item_list");
    std::vector<std::int64_t> taken;
    for (const Need& need : needs) {
      // Each need sees what the earlier ones took: with a single entry of 3, two needs of 2 for
      // that item fail at the second.
      Json* item = heldEntry(bag, need);
      if (!item) throw CallError{2, "PHP:背包没有该物品"};
      (*item)["quantity"] = num(*item, "quantity") - need.quantity;
      taken.push_back(num(*item, "item_sn"));
    }
    p.list("item_list") = bag;
    for (const Json& item : bag)
      for (std::int64_t sn : taken)
        if (num(item, "item_sn") == sn) {
          addToUpdate(c.cmd, "update_items", item);
          // An entry that served two needs is sent once. One brought down to 0 is sent too and
          // stays in the bag.
          break;
        }
    return rt::Value(true);
  };
}

}  // namespace standin
