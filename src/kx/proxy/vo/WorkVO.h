#pragma once
// A running part-time job.

#include <cstdint>

#include "runtime/core/Record.h"

struct WorkVO {
  std::int32_t work_sn = 0;
  std::int32_t player_id = 0;
  std::int32_t actor_sn = 0;
  std::int32_t work_id = 0;
  std::int32_t award_exp = 0;
  std::int32_t award_proficiency = 0;
  std::int32_t award_money = 0;
  std::int32_t award_prestige = 0;
  std::int32_t end_time = 0;

  static const rt::FieldTable<WorkVO>& fields();
};
