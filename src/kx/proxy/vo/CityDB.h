#pragma once
// Row of the static table "city". A city of the map.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

#define CITY_DB_FIELDS(F)   \
  F(std::int32_t, city_id)  \
  F(std::string, city_name) \
  F(std::string, description)

struct CityDB {
  RT_RECORD(CityDB, CITY_DB_FIELDS)
};
