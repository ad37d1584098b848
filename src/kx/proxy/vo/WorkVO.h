/*
 * Declares a running job as nine 32-bit integers, with the four awards kept in the record beside
 * work_id.
 */
#pragma once
// A running part-time job.

#include <cstdint>

#include "runtime/core/Record.h"

#define WORK_VO_FIELDS(F)            \
  F(std::int32_t, work_sn)           \
  F(std::int32_t, player_id)         \
  F(std::int32_t, actor_sn)          \
  F(std::int32_t, work_id)           \
  F(std::int32_t, award_exp)         \
  F(std::int32_t, award_proficiency) \
  F(std::int32_t, award_money)       \
  F(std::int32_t, award_prestige)    \
  F(std::int32_t, end_time)

struct WorkVO {
  RT_RECORD(WorkVO, WORK_VO_FIELDS)
};
