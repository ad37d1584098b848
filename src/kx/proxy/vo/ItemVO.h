#pragma once
// An item stack in the bag.

#include <cstdint>

#include "runtime/core/Record.h"

#define ITEM_VO_FIELDS(F)    \
  F(std::int32_t, item_sn)   \
  F(std::int32_t, player_id) \
  F(std::int32_t, item_id)   \
  F(std::int32_t, quantity)

struct ItemVO {
  RT_RECORD(ItemVO, ITEM_VO_FIELDS)
};
