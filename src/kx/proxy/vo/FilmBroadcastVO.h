#pragma once
// A cinema showing.

#include <cstdint>

#include "runtime/core/Record.h"

struct FilmBroadcastVO {
  std::int32_t broadcast_sn = 0;
  std::int32_t player_id = 0;
  std::int32_t film_sn = 0;
  std::int32_t street_building_id = 0;
  std::int32_t gain = 0;
  std::int32_t event_time = 0;

  static const rt::FieldTable<FilmBroadcastVO>& fields();
};
