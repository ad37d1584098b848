#pragma once
// Row of the static table "item". An item: store goods, gifts and talent books.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

struct ItemDB {
  std::int32_t item_id = 0;
  std::int32_t item_image = 0;
  std::string item_name;
  std::int32_t item_type = 0;
  std::int32_t item_stage = 0;
  std::int32_t sex_limit = 0;
  std::int32_t position = 0;
  std::int32_t stackable = 0;
  std::int32_t param_1 = 0;
  std::int32_t param_2 = 0;
  std::int32_t param_3 = 0;
  std::int32_t param_4 = 0;
  std::string description;
  std::int32_t search_pbb = 0;
  std::int32_t is_goods = 0;
  std::int32_t price = 0;
  std::int32_t discount = 0;
  std::int32_t order = 0;

  // What `count` pieces cost in the store: with a discount the whole part of the discounted sum.
  std::int64_t salePrice(std::int64_t count = 1) const;

  static const rt::FieldTable<ItemDB>& fields() {
    static const rt::FieldTable<ItemDB> t{
        {"item_id", &ItemDB::item_id},         {"item_image", &ItemDB::item_image},
        {"item_name", &ItemDB::item_name},     {"item_type", &ItemDB::item_type},
        {"item_stage", &ItemDB::item_stage},   {"sex_limit", &ItemDB::sex_limit},
        {"position", &ItemDB::position},       {"stackable", &ItemDB::stackable},
        {"param_1", &ItemDB::param_1},         {"param_2", &ItemDB::param_2},
        {"param_3", &ItemDB::param_3},         {"param_4", &ItemDB::param_4},
        {"description", &ItemDB::description}, {"search_pbb", &ItemDB::search_pbb},
        {"is_goods", &ItemDB::is_goods},       {"price", &ItemDB::price},
        {"discount", &ItemDB::discount},       {"order", &ItemDB::order},
    };
    return t;
  }
};
