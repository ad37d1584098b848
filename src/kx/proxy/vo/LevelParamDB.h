#pragma once
// Row of the static table "level_param". The part-time job divisor at one actor level.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

#define LEVEL_PARAM_DB_FIELDS(F) \
  F(std::int32_t, level)         \
  F(double, param)

struct LevelParamDB {
  RT_RECORD(LevelParamDB, LEVEL_PARAM_DB_FIELDS)
};
