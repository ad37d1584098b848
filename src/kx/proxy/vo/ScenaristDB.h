#pragma once
// Row of the static table "scenarist". A named scenarist the talent market can offer.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

#define SCENARIST_DB_FIELDS(F)     \
  F(std::int32_t, scenarist_id)    \
  F(std::int32_t, scenarist_stage) \
  F(std::string, scenarist_name)   \
  F(std::int32_t, sex)             \
  F(std::int32_t, head_id)         \
  F(std::int32_t, talent1)         \
  F(std::int32_t, talent2)         \
  F(std::int32_t, talent3)         \
  F(std::int32_t, talent4)         \
  F(std::int32_t, efficiency)      \
  F(std::int32_t, appear_time)     \
  F(std::int32_t, enabled)

struct ScenaristDB {
  RT_RECORD(ScenaristDB, SCENARIST_DB_FIELDS)
};
