#pragma once
// A CD sale on a mall shelf; sell_speed is CDs per day of 1440 minutes.

#include <cstdint>

#include "runtime/core/Record.h"

#define FILM_SELL_VO_FIELDS(F)        \
  F(std::int32_t, sell_sn)            \
  F(std::int32_t, player_id)          \
  F(std::int32_t, film_sn)            \
  F(std::int32_t, street_building_id) \
  F(std::int32_t, shelf_id)           \
  F(std::int32_t, sell_quantity)      \
  F(std::int32_t, sell_speed)         \
  F(std::int32_t, event_time)

struct FilmSellVO {
  RT_RECORD(FilmSellVO, FILM_SELL_VO_FIELDS)
};
