#pragma once
// A running CD burn; produce_type 1 burns ordinary CDs, any other value HD CDs.

#include <cstdint>

#include "runtime/core/Record.h"

struct FilmProduceVO {
  std::int32_t produce_sn = 0;
  std::int32_t player_id = 0;
  std::int32_t film_sn = 0;
  std::int32_t produce_type = 0;
  std::int32_t produce_quantity = 0;
  std::int32_t event_time = 0;

  static const rt::FieldTable<FilmProduceVO>& fields();
};
