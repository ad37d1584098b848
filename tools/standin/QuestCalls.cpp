/*
 * Moves a quest from status 0 through 1 (accepted) to 2 (submitted) and pays its reward.
 * finish_quest checks the progress against the quest's table row, marks it submitted, adds the
 * follow-up quest and leaves money, gold, prestige and items to payReward. The company's prestige
 * total is passed to advanceQuests both on accepting a quest and after a reward that changes it.
 */
#include "standin/QuestCalls.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "standin/Quests.h"
#include "standin/Records.h"
#include "standin/Updates.h"
#include "standin/World.h"

namespace standin {

namespace {

// p.quests must be an array here. The pointer leads into that list, so it must not be used after a
// quest has been added.
rt::Value* findQuest(Player& p, int id) {
  for (rt::Value& q : p.quests.asArray()->dense)
    if (q.get("quest_id").toInt() == id) return &q;
  return nullptr;
}

// The number at the start of `text`, 0 when there is none.
std::int64_t leadingNumber(const std::string& text) {
  try {
    // stoll skips leading blanks and stops at the first character that is no digit, so "12x" gives
    // 12; text without a number, or with one too large, throws and ends up as 0.
    return std::stoll(text);
  } catch (const std::exception&) {
    return 0;
  }
}

void giveItem(World& world, Player& p, rt::Value& cmd, std::int64_t itemId, std::int64_t count) {
  // An item already in the bag adds to its first entry; a record with a new serial is made only
  // when no entry has the id.
  for (nlohmann::json& it : p.list("item_list")) {
    if (it.value("item_id", std::int64_t{0}) != itemId) continue;
    it["quantity"] = it.value("quantity", std::int64_t{0}) + count;
    addToUpdate(cmd, "update_items", it);
    return;
  }
  nlohmann::json item =
      makeRecord(world.tables(), "item_list",
                 {{"item_sn", world.nextSerial()}, {"item_id", itemId}, {"quantity", count}}, p.playerId, world.now());
  p.list("item_list").push_back(item);
  addToUpdate(cmd, "update_items", item);
}

void payReward(World& world, Player& p, rt::Value& cmd, const nlohmann::json& row) {
  const std::int64_t money = row.value("award_money", std::int64_t{0});
  const std::int64_t gold = row.value("award_gold", std::int64_t{0});
  const std::int64_t prestige = row.value("award_prestige", std::int64_t{0});
  p.record.set("money", p.record.get("money").toNumber() + static_cast<double>(money));
  p.record.set("gold", p.record.get("gold").toNumber() + static_cast<double>(gold));
  p.record.set("prestige", p.record.get("prestige").toNumber() + static_cast<double>(prestige));
  rt::Value u = rt::Value::object();
  for (const char* k : {"money", "gold", "prestige"}) u.set(k, p.record.get(k));
  rt::Value block = rt::Value::object();
  block.set("update_player", u);
  mergeUpdate(cmd, block);
  // An entry without a comma comes from awardItems with a count of 0 and is dropped by the test
  // below.
  for (const auto& [itemId, count] : awardItems(row.value("award_items", std::string())))
    if (itemId > 0 && count > 0) giveItem(world, p, cmd, itemId, count);
  // Runs after the new prestige is stored, so the total handed on includes this reward.
  if (prestige != 0) advanceQuests(world, p, cmd, Goal::Prestige, p.record.get("prestige").toInt());
}

}  // namespace

std::vector<std::pair<std::int64_t, std::int64_t>> awardItems(const std::string& text) {
  std::vector<std::string> entries{""};
  for (char ch : text) {
    if (ch == ';')
      entries.emplace_back();
    else
      entries.back() += ch;
  }
  // Entries 0 and 1 name the currencies and the last is what follows the closing ";".
  std::vector<std::pair<std::int64_t, std::int64_t>> items;
  // "1,100;2,5;301,2;302;" splits into five entries, of which those at 2 and 3 remain, as (301, 2)
  // and (302, 0). Without the closing ";" the final entry would be left out.
  for (std::size_t k = 2; k + 1 < entries.size(); ++k) {
    const std::string& e = entries[k];
    const std::size_t comma = e.find(',');
    items.emplace_back(leadingNumber(e.substr(0, comma)),
                       comma == std::string::npos ? 0 : leadingNumber(e.substr(comma + 1)));
  }
  return items;
}

void addQuestCalls(HandlerTable& t) {
  t["Vr_quest.accept_quest"] = [](Call& c) {
    Player& p = c.player();
    rt::Value* quest = findQuest(p, c.arg(0).toInt());
    if (!quest) throw CallError{1, "PHP:任务不存在"};
    if (quest->get("status").toInt() != 0) throw CallError{1, "PHP:任务已经接受"};
    quest->set("status", 1);
    quest->set("accept_time", c.world.now());
    rt::Value cmd = rt::Value::object();
    cmd.set("update_quset", rt::Value::array({*quest}));
    mergeUpdate(c.cmd, cmd);
    // A prestige goal counts what the company already has.
    advanceQuests(c.world, p, c.cmd, Goal::Prestige, p.record.get("prestige").toInt());
    return rt::Value(true);
  };
  t["Vr_quest.finish_quest"] = [](Call& c) {
    Player& p = c.player();
    const int id = c.arg(0).toInt();
    rt::Value* quest = findQuest(p, id);
    if (!quest || quest->get("status").toInt() == 2) throw CallError{1, "PHP:任务不存在或已提交"};
    const nlohmann::json& row = c.world.tables().row("quest", id);
    if (!row.is_object()) throw CallError{1, "PHP:任务不存在或已提交"};
    // The progress must equal the need exactly; a row without condition_need asks for 0.
    if (quest->get("status").toInt() != 1 ||
        quest->get("condition_finish").toInt64() != row.value("condition_need", std::int64_t{0}))
      throw CallError{1, "PHP:任务未完成"};
    quest->set("status", 2);
    quest->set("end_time", c.world.now());
    // Taken while `quest` is still good, as the follow-up quest below is added to the list it
    // points into.
    rt::Value changed = rt::Value::array({*quest});
    const int next = row.value("next", 0);
    // The follow-up is added only if the table has it and the player does not, so one already held
    // keeps its state.
    if (next > 0 && !findQuest(p, next) && c.world.tables().row("quest", next).is_object()) {
      rt::Value record = questRecord(p.playerId, next, 0);
      p.quests.asArray()->dense.push_back(record);
      changed.push(record);
    }
    rt::Value cmd = rt::Value::object();
    cmd.set("update_quset", changed);
    mergeUpdate(c.cmd, cmd);
    // Paid last, when the status is already 2, so a repeated call is refused above and cannot pay
    // twice.
    payReward(c.world, p, c.cmd, row);
    return rt::Value(true);
  };
}

}  // namespace standin
