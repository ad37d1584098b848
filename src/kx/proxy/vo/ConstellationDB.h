#pragma once
// Row of the static table "constellation". A star sign.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

struct ConstellationDB {
  std::int32_t constellation_id = 0;
  std::string constellation_name;

  static const rt::FieldTable<ConstellationDB>& fields() {
    static const rt::FieldTable<ConstellationDB> t{
        {"constellation_id", &ConstellationDB::constellation_id},
        {"constellation_name", &ConstellationDB::constellation_name},
    };
    return t;
  }
};
