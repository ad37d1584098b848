#pragma once
// Row of the static table "level_param". The part-time job divisor at one actor level.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

struct LevelParamDB {
  std::int32_t level = 0;
  double param = 0;

  static const rt::FieldTable<LevelParamDB>& fields() {
    static const rt::FieldTable<LevelParamDB> t{
        {"level", &LevelParamDB::level},
        {"param", &LevelParamDB::param},
    };
    return t;
  }
};
