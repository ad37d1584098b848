#pragma once
// Row of the static table "city". A city of the map.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

struct CityDB {
  std::int32_t city_id = 0;
  std::string city_name;
  std::string description;

  static const rt::FieldTable<CityDB>& fields() {
    static const rt::FieldTable<CityDB> t{
        {"city_id", &CityDB::city_id},
        {"city_name", &CityDB::city_name},
        {"description", &CityDB::description},
    };
    return t;
  }
};
