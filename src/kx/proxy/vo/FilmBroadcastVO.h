/*
 * Declares the base record of a showing.
 */
#pragma once
// A cinema showing.

#include <cstdint>

#include "runtime/core/Record.h"

// FilmBroadcastSellVO passes this list on to its own record macro, so a change here reaches that
// type too.
#define FILM_BROADCAST_VO_FIELDS(F)   \
  F(std::int32_t, broadcast_sn)       \
  F(std::int32_t, player_id)          \
  F(std::int32_t, film_sn)            \
  F(std::int32_t, street_building_id) \
  F(std::int32_t, gain)               \
  F(std::int32_t, event_time)

struct FilmBroadcastVO {
  RT_RECORD(FilmBroadcastVO, FILM_BROADCAST_VO_FIELDS)
};
