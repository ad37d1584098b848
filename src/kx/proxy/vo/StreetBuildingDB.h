#pragma once
// Row of the static table "street_building". A building of a street: cinema (1) or mall (4) among others.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

#define STREET_BUILDING_DB_FIELDS(F)     \
  F(std::int32_t, street_building_id)    \
  F(std::int32_t, street_id)             \
  F(std::int32_t, street_building_level) \
  F(std::int32_t, facility_type)         \
  F(std::int32_t, street_building_type)  \
  F(std::string, street_building_name)   \
  F(std::int32_t, x)                     \
  F(std::int32_t, y)                     \
  F(std::int32_t, image_id)

struct StreetBuildingDB {
  RT_RECORD(StreetBuildingDB, STREET_BUILDING_DB_FIELDS)
};
