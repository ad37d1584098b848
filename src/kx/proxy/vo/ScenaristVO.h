/*
 * Declares the scenarist record through a field list that sets both the type and the name of each
 * value.
 */
#pragma once
// A scenarist of the company.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

// Only the name is text; the four talents are separate fields, not an array.
#define SCENARIST_VO_FIELDS(F)   \
  F(std::int32_t, scenarist_sn)  \
  F(std::int32_t, player_id)     \
  F(std::int32_t, status)        \
  F(std::int32_t, status_time)   \
  F(std::int32_t, scenarist_id)  \
  F(std::string, scenarist_name) \
  F(std::int32_t, sex)           \
  F(std::int32_t, head_id)       \
  F(std::int32_t, talent1)       \
  F(std::int32_t, talent2)       \
  F(std::int32_t, talent3)       \
  F(std::int32_t, talent4)       \
  F(std::int32_t, proficiency)   \
  F(std::int32_t, efficiency)

struct ScenaristVO {
  RT_RECORD(ScenaristVO, SCENARIST_VO_FIELDS)
};
