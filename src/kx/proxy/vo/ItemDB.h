#pragma once
// Row of the static table "item". An item: store goods, gifts and talent books.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

#define ITEM_DB_FIELDS(F)     \
  F(std::int32_t, item_id)    \
  F(std::int32_t, item_image) \
  F(std::string, item_name)   \
  F(std::int32_t, item_type)  \
  F(std::int32_t, item_stage) \
  F(std::int32_t, sex_limit)  \
  F(std::int32_t, position)   \
  F(std::int32_t, stackable)  \
  F(std::int32_t, param_1)    \
  F(std::int32_t, param_2)    \
  F(std::int32_t, param_3)    \
  F(std::int32_t, param_4)    \
  F(std::string, description) \
  F(std::int32_t, search_pbb) \
  F(std::int32_t, is_goods)   \
  F(std::int32_t, price)      \
  F(std::int32_t, discount)   \
  F(std::int32_t, order)

struct ItemDB {
  RT_RECORD(ItemDB, ITEM_DB_FIELDS)

  // What `count` pieces cost in the store: with a discount the whole part of the discounted sum.
  std::int64_t salePrice(std::int64_t count = 1) const;
};
