#pragma once
// Row of the static table "scenarist". A named scenarist the talent market can offer.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

struct ScenaristDB {
  std::int32_t scenarist_id = 0;
  std::int32_t scenarist_stage = 0;
  std::string scenarist_name;
  std::int32_t sex = 0;
  std::int32_t head_id = 0;
  std::int32_t talent1 = 0;
  std::int32_t talent2 = 0;
  std::int32_t talent3 = 0;
  std::int32_t talent4 = 0;
  std::int32_t efficiency = 0;
  std::int32_t appear_time = 0;
  std::int32_t enabled = 0;

  static const rt::FieldTable<ScenaristDB>& fields() {
    static const rt::FieldTable<ScenaristDB> t{
        {"scenarist_id", &ScenaristDB::scenarist_id},
        {"scenarist_stage", &ScenaristDB::scenarist_stage},
        {"scenarist_name", &ScenaristDB::scenarist_name},
        {"sex", &ScenaristDB::sex},
        {"head_id", &ScenaristDB::head_id},
        {"talent1", &ScenaristDB::talent1},
        {"talent2", &ScenaristDB::talent2},
        {"talent3", &ScenaristDB::talent3},
        {"talent4", &ScenaristDB::talent4},
        {"efficiency", &ScenaristDB::efficiency},
        {"appear_time", &ScenaristDB::appear_time},
        {"enabled", &ScenaristDB::enabled},
    };
    return t;
  }
};
