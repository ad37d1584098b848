/*
 * Declares a flat record of eight 32-bit integers from one field list.
 */
#pragma once
// A goods sale on a mall shelf.

#include <cstdint>

#include "runtime/core/Record.h"

// A field added here also needs its entry in the table that fields() builds.
#define GOODS_SELL_VO_FIELDS(F)       \
  F(std::int32_t, sell_sn)            \
  F(std::int32_t, player_id)          \
  F(std::int32_t, goods_sn)           \
  F(std::int32_t, street_building_id) \
  F(std::int32_t, shelf_id)           \
  F(std::int32_t, sell_quantity)      \
  F(std::int32_t, sell_speed)         \
  F(std::int32_t, event_time)

struct GoodsSellVO {
  RT_RECORD(GoodsSellVO, GOODS_SELL_VO_FIELDS)
};
