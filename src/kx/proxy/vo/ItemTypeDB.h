#pragma once
// Row of the static table "item_type". The name of an item kind.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

struct ItemTypeDB {
  std::int32_t item_type = 0;
  std::string type_name;

  static const rt::FieldTable<ItemTypeDB>& fields() {
    static const rt::FieldTable<ItemTypeDB> t{
        {"item_type", &ItemTypeDB::item_type},
        {"type_name", &ItemTypeDB::type_name},
    };
    return t;
  }
};
