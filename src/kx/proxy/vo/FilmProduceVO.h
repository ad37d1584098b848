#pragma once
// A running CD burn; produce_type 1 burns ordinary CDs, any other value HD CDs.

#include <cstdint>

#include "runtime/core/Record.h"

#define FILM_PRODUCE_VO_FIELDS(F)   \
  F(std::int32_t, produce_sn)       \
  F(std::int32_t, player_id)        \
  F(std::int32_t, film_sn)          \
  F(std::int32_t, produce_type)     \
  F(std::int32_t, produce_quantity) \
  F(std::int32_t, event_time)

struct FilmProduceVO {
  RT_RECORD(FilmProduceVO, FILM_PRODUCE_VO_FIELDS)
};
