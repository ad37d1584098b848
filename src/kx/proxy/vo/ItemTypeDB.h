#pragma once
// Row of the static table "item_type". The name of an item kind.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

#define ITEM_TYPE_DB_FIELDS(F) \
  F(std::int32_t, item_type)   \
  F(std::string, type_name)

struct ItemTypeDB {
  RT_RECORD(ItemTypeDB, ITEM_TYPE_DB_FIELDS)
};
