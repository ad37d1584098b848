#pragma once
// Row of the static table "director". A named director the talent market can offer.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

struct DirectorDB {
  std::int32_t director_id = 0;
  std::int32_t director_stage = 0;
  std::string director_name;
  std::int32_t sex = 0;
  std::int32_t head_id = 0;
  std::int32_t talent1 = 0;
  std::int32_t talent2 = 0;
  std::int32_t talent3 = 0;
  std::int32_t talent4 = 0;
  std::int32_t efficiency = 0;
  std::int32_t appear_time = 0;
  std::int32_t enabled = 0;

  static const rt::FieldTable<DirectorDB>& fields() {
    static const rt::FieldTable<DirectorDB> t{
        {"director_id", &DirectorDB::director_id},
        {"director_stage", &DirectorDB::director_stage},
        {"director_name", &DirectorDB::director_name},
        {"sex", &DirectorDB::sex},
        {"head_id", &DirectorDB::head_id},
        {"talent1", &DirectorDB::talent1},
        {"talent2", &DirectorDB::talent2},
        {"talent3", &DirectorDB::talent3},
        {"talent4", &DirectorDB::talent4},
        {"efficiency", &DirectorDB::efficiency},
        {"appear_time", &DirectorDB::appear_time},
        {"enabled", &DirectorDB::enabled},
    };
    return t;
  }
};
