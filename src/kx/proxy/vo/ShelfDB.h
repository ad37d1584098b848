#pragma once
// Row of the static table "shelf". A shelf of a mall.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

struct ShelfDB {
  std::int32_t street_building_id = 0;
  std::int32_t shelf_id = 0;
  std::int32_t base = 0;

  static const rt::FieldTable<ShelfDB>& fields() {
    static const rt::FieldTable<ShelfDB> t{
        {"street_building_id", &ShelfDB::street_building_id},
        {"shelf_id", &ShelfDB::shelf_id},
        {"base", &ShelfDB::base},
    };
    return t;
  }
};
