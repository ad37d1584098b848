#pragma once
// What the journal and the accept panel show of one quest: its goal with the progress, its
// description and the reward slots.

#include <cstdint>
#include <memory>

#include "kx/base/ui/BindTable.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/QuestDB.h"
#include "kx/proxy/vo/QuestVO.h"

namespace QuestDetails {

// The reward codes of the three currencies; positive codes are item ids.
constexpr int MONEY = -1;
constexpr int GOLD = -2;
constexpr int PRESTIGE = -3;

// The quest table's row of a quest id, or null.
const QuestDB* row(std::int32_t questId);
// Running, and the progress equals the need: a count above the need is not complete.
bool complete(const QuestVO& quest, const QuestDB& row);

struct Slots {
  const Items<UIImage>& pictures;
  const Items<UIText>& amounts;
};
// Hides every slot and empties its amount.
void clearSlots(const Slots& slots);
void showRewards(const QuestDB& row, const Slots& slots);
// "goal(progress/need)"
std::string finishText(const QuestVO& quest, const QuestDB& row);
// The description and the goal, then the rewards.
void show(const QuestVO& quest, const QuestDB& row, UIText& describe, UIText& finish, const Slots& slots);

}  // namespace QuestDetails
