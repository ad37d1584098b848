#pragma once
// Row of the static table "street_building". A building of a street: cinema (1) or mall (4) among others.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

struct StreetBuildingDB {
  std::int32_t street_building_id = 0;
  std::int32_t street_id = 0;
  std::int32_t street_building_level = 0;
  std::int32_t facility_type = 0;
  std::int32_t street_building_type = 0;
  std::string street_building_name;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t image_id = 0;

  static const rt::FieldTable<StreetBuildingDB>& fields() {
    static const rt::FieldTable<StreetBuildingDB> t{
        {"street_building_id", &StreetBuildingDB::street_building_id},
        {"street_id", &StreetBuildingDB::street_id},
        {"street_building_level", &StreetBuildingDB::street_building_level},
        {"facility_type", &StreetBuildingDB::facility_type},
        {"street_building_type", &StreetBuildingDB::street_building_type},
        {"street_building_name", &StreetBuildingDB::street_building_name},
        {"x", &StreetBuildingDB::x},
        {"y", &StreetBuildingDB::y},
        {"image_id", &StreetBuildingDB::image_id},
    };
    return t;
  }
};
