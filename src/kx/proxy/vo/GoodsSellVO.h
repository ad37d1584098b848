#pragma once
// A goods sale on a mall shelf.

#include <cstdint>

#include "runtime/core/Record.h"

struct GoodsSellVO {
  std::int32_t sell_sn = 0;
  std::int32_t player_id = 0;
  std::int32_t goods_sn = 0;
  std::int32_t street_building_id = 0;
  std::int32_t shelf_id = 0;
  std::int32_t sell_quantity = 0;
  std::int32_t sell_speed = 0;
  std::int32_t event_time = 0;

  static const rt::FieldTable<GoodsSellVO>& fields();
};
