/*
 * Turns a quest and its table row into the texts and reward pictures shared by the quest screens.
 * show() writes the texts and then calls showRewards(), which clears the slots before filling
 * those that have a reward. The slots only refer to the caller's controls, so nothing here keeps
 * state.
 */
#include "kx/view/ui/quest/QuestDetails.h"

#include <algorithm>
#include <string>

#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/util/VOUtil.h"

namespace QuestDetails {

namespace {

void fill(const Slots& slots, std::size_t k, int code, int amount, bool item) {
  // Rewards beyond the available pictures are skipped, and a picture without a matching amount
  // field is shown alone.
  if (k >= slots.pictures.size()) return;
  if (item)
    slots.pictures[k]->setItem(code);
  else
    slots.pictures[k]->setOther(code);
  slots.pictures[k]->setVisible(true);
  if (k < slots.amounts.size()) {
    slots.amounts[k]->setText(std::to_string(amount));
    slots.amounts[k]->setVisible(true);
  }
}

}  // namespace

// The returned pointer refers into the loaded table and is not the caller's to free.
const QuestDB* row(std::int32_t questId) {
  if (!AppUtil::db) return nullptr;
  const auto& rows = AppUtil::db->quest();
  auto it = rows.find(questId);
  return it == rows.end() ? nullptr : &it->second;
}

bool complete(const QuestVO& quest, const QuestDB& row) {
  return quest.status == 1 && quest.condition_finish == row.condition_need;
}

void clearSlots(const Slots& slots) {
  for (const auto& p : slots.pictures) {
    p->setUrl("");
    p->setVisible(false);
  }
  for (const auto& t : slots.amounts) {
    t->setText("");
    t->setVisible(false);
  }
}

void showRewards(const QuestDB& row, const Slots& slots) {
  clearSlots(slots);
  // Slot 0 holds one currency, and money goes first: 500 money with 20 prestige shows only the
  // 500. With no money the prestige is shown, even when it is 0.
  if (row.award_money > 0)
    fill(slots, 0, MONEY, row.award_money, false);
  else
    fill(slots, 0, PRESTIGE, row.award_prestige, false);
  if (row.award_gold > 0) fill(slots, 1, GOLD, row.award_gold, false);
  // A negative slot turns into a huge index in the cast, which fill() then rejects. Negative item
  // ids are raised to 0, as negative codes mean currencies.
  for (const QuestDB::AwardItem& award : row.awardItemList())
    fill(slots, static_cast<std::size_t>(award.slot), std::max(award.item.item_id, 0), award.item.count, true);
}

std::string finishText(const QuestVO& quest, const QuestDB& row) {
  return row.condition_name + "(" + std::to_string(quest.condition_finish) + "/" + std::to_string(row.condition_need) +
         ")";
}

void show(const QuestVO& quest, const QuestDB& row, UIText& describe, UIText& finish, const Slots& slots) {
  describe.setText(VOUtil::getMemTip(row.description));
  finish.setText(finishText(quest, row));
  showRewards(row, slots);
}

}  // namespace QuestDetails
