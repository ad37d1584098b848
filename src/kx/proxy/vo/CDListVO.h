#pragma once
// A vending machine of a mall: its popularity and how many of its slots hold a running sale.

#include <cstdint>

#include "runtime/core/Record.h"

#define CD_LIST_VO_FIELDS(F) \
  F(std::int32_t, shelf_id)  \
  F(double, ct)              \
  F(std::int32_t, list_count)

struct CDListVO {
  RT_RECORD(CDListVO, CD_LIST_VO_FIELDS)
  static constexpr int MAX_COUNT = 10;  // slots of a machine
  std::int32_t buildingID = 0;          // the mall's street_building_id, set by the client
};
