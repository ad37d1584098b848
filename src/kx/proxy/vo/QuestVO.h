#pragma once
// A quest of the player; quests merge by quest_id.

#include <cstdint>

#include "runtime/core/Record.h"

struct QuestVO {
  std::int32_t quest_sn = 0;
  std::int32_t player_id = 0;
  std::int32_t quest_id = 0;
  std::int32_t status = 0;
  std::int32_t condition_finish = 0;
  std::int32_t accept_time = 0;
  std::int32_t end_time = 0;

  static const rt::FieldTable<QuestVO>& fields();
};
