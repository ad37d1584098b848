#pragma once
// An item stack in the bag.

#include <cstdint>

#include "runtime/core/Record.h"

struct ItemVO {
  std::int32_t item_sn = 0;
  std::int32_t player_id = 0;
  std::int32_t item_id = 0;
  std::int32_t quantity = 0;

  static const rt::FieldTable<ItemVO>& fields();
};
