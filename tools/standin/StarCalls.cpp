/*
 * Handles the game call that spends one talent book on an actor. The handler finds the item stack
 * and the actor in the calling player's own lists, checks the item's table row, and refuses by
 * throwing CallError before it writes anything. Once every check has passed, it edits both records
 * in place and queues copies in the reply's update block.
 */
#include "standin/StarCalls.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "standin/Tables.h"
#include "standin/Updates.h"

namespace standin {

namespace {

using Json = nlohmann::json;

constexpr int kTalentBook = 5;

// A missing key reads as 0, but a record that is not an object throws, so table rows are tested
// with is_object() before they get here.
std::int64_t num(const Json& r, const char* key) { return r.value(key, std::int64_t{0}); }

// Splits the comma-separated talent text and drops empty pieces: "3,,7" gives "3" and "7", and a
// missing talent gives no ids.
std::vector<std::string> learned(const Json& actor) {
  std::vector<std::string> ids;
  std::stringstream text(actor.value("talent", std::string()));
  for (std::string id; std::getline(text, id, ',');)
    if (!id.empty()) ids.push_back(id);
  return ids;
}

// The pointer leads into the list itself, so edits through it change the player's state, and
// erasing from that list invalidates it.
Json* bySerial(Json& list, const char* key, std::int64_t sn) {
  for (Json& r : list)
    if (num(r, key) == sn) return &r;
  return nullptr;
}

// [actor_sn, item_sn]: the book is spent and its talent joins the actor's. Nothing changes on
// a refusal.
rt::Value learnTalent(Call& c) {
  Player& p = c.player();
  const Tables& tables = c.world.tables();
  const auto actorSn = static_cast<std::int64_t>(c.arg(0).toNumber());
  const auto itemSn = static_cast<std::int64_t>(c.arg(1).toNumber());
  Json& items = p.list("item_list");
  Json* stack = bySerial(items, "item_sn", itemSn);
  if (!stack || num(*stack, "quantity") < 1) throw CallError{1, "PHP:没有这本天赋书"};
  const Json& item = tables.row("item", num(*stack, "item_id"));
  if (!item.is_object() || num(item, "item_type") != kTalentBook) throw CallError{2, "PHP:该道具不是天赋书"};
  const std::int64_t talentId = num(item, "param_1");
  if (!tables.row("actor_talent", talentId).is_object()) throw CallError{3, "PHP:天赋不存在"};
  Json* actor = bySerial(p.list("actor_list"), "actor_sn", actorSn);
  if (!actor) throw CallError{4, "PHP:艺人不存在"};
  std::vector<std::string> ids = learned(*actor);
  if (std::find(ids.begin(), ids.end(), std::to_string(talentId)) != ids.end())
    throw CallError{5, "PHP:该艺人已学会此天赋"};

  ids.push_back(std::to_string(talentId));
  std::string talent;
  for (const auto& id : ids) talent += (talent.empty() ? "" : ",") + id;
  (*actor)["talent"] = talent;
  // The client never removes a merged record: a spent stack travels with quantity 0.
  (*stack)["quantity"] = num(*stack, "quantity") - 1;
  // Copied before the erase below, which shifts or destroys the element `stack` points to. With
  // quantity 1, the copy carries 0 and the record goes; with 2, the record stays at 1.
  Json spent = *stack;
  if (num(*stack, "quantity") == 0)
    items.erase(std::remove_if(items.begin(), items.end(), [&](const Json& r) { return num(r, "item_sn") == itemSn; }),
                items.end());
  addToUpdate(c.cmd, "update_actor", *actor);
  addToUpdate(c.cmd, "update_items", spent);
  return rt::Value(true);
}

}  // namespace

void addStarCalls(HandlerTable& t) { t["Vr_worker.learn_actor_talent"] = learnTalent; }

}  // namespace standin
