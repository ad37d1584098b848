#pragma once
// A quest of the player; quests merge by quest_id.

#include <cstdint>

#include "runtime/core/Record.h"

#define QUEST_VO_FIELDS(F)          \
  F(std::int32_t, quest_sn)         \
  F(std::int32_t, player_id)        \
  F(std::int32_t, quest_id)         \
  F(std::int32_t, status)           \
  F(std::int32_t, condition_finish) \
  F(std::int32_t, accept_time)      \
  F(std::int32_t, end_time)

struct QuestVO {
  RT_RECORD(QuestVO, QUEST_VO_FIELDS)
};
