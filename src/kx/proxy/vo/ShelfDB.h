#pragma once
// Row of the static table "shelf". A shelf of a mall.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

#define SHELF_DB_FIELDS(F)            \
  F(std::int32_t, street_building_id) \
  F(std::int32_t, shelf_id)           \
  F(std::int32_t, base)

struct ShelfDB {
  RT_RECORD(ShelfDB, SHELF_DB_FIELDS)
};
