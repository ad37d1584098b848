#pragma once
// A CD sale on a mall shelf; sell_speed is CDs per day of 1440 minutes.

#include <cstdint>

#include "runtime/core/Record.h"

struct FilmSellVO {
  std::int32_t sell_sn = 0;
  std::int32_t player_id = 0;
  std::int32_t film_sn = 0;
  std::int32_t street_building_id = 0;
  std::int32_t shelf_id = 0;
  std::int32_t sell_quantity = 0;
  std::int32_t sell_speed = 0;
  std::int32_t event_time = 0;

  static const rt::FieldTable<FilmSellVO>& fields();
};
