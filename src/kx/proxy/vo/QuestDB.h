#pragma once
// Row of the static table "quest". A quest of the journal or the tutorial.

#include <cstdint>
#include <string>
#include <vector>

#include "kx/proxy/vo/TableText.h"
#include "runtime/core/Record.h"

#define QUEST_DB_FIELDS(F)        \
  F(std::int32_t, quest_id)       \
  F(std::string, quest_name)      \
  F(std::int32_t, quest_type)     \
  F(std::int32_t, need_level)     \
  F(std::int32_t, prev)           \
  F(std::int32_t, next)           \
  F(std::string, condition_name)  \
  F(std::int32_t, condition_type) \
  F(std::int32_t, condition_need) \
  F(std::int32_t, award_money)    \
  F(std::int32_t, award_gold)     \
  F(std::int32_t, award_prestige) \
  F(std::string, award_items)     \
  F(std::int32_t, need_package)   \
  F(std::string, description)     \
  F(std::int32_t, dialogue)

struct QuestDB {
  RT_RECORD(QuestDB, QUEST_DB_FIELDS)

  // One item award and the reward slot it fills.
  struct AwardItem {
    std::int32_t slot = 0;
    ItemCount item;
    bool operator==(const AwardItem&) const = default;
  };
  // The item awards: entries 2 up to the one before the last of the ";" list; entry k fills slot k.
  std::vector<AwardItem> awardItemList() const;
};
