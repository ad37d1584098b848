#pragma once
// Row of the static table "director". A named director the talent market can offer.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

#define DIRECTOR_DB_FIELDS(F)     \
  F(std::int32_t, director_id)    \
  F(std::int32_t, director_stage) \
  F(std::string, director_name)   \
  F(std::int32_t, sex)            \
  F(std::int32_t, head_id)        \
  F(std::int32_t, talent1)        \
  F(std::int32_t, talent2)        \
  F(std::int32_t, talent3)        \
  F(std::int32_t, talent4)        \
  F(std::int32_t, efficiency)     \
  F(std::int32_t, appear_time)    \
  F(std::int32_t, enabled)

struct DirectorDB {
  RT_RECORD(DirectorDB, DIRECTOR_DB_FIELDS)
};
