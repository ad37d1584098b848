#pragma once
// A result message of a part-time job (type 1), a search (2) or a CD burn (3).

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

struct ResultVO {
  std::int32_t result_sn = 0;
  std::int32_t player_id = 0;
  std::int32_t result_type = 0;
  std::int32_t event_id = 0;
  std::int32_t event_sn = 0;
  std::string text;
  std::int32_t event_time = 0;
  std::int32_t result_status = 0;

  static const rt::FieldTable<ResultVO>& fields();
};
