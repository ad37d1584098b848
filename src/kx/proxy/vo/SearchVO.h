#pragma once
// A talent search, running or finished.

#include <cstdint>

#include "runtime/core/Record.h"

struct SearchVO {
  std::int32_t search_sn = 0;
  std::int32_t player_id = 0;
  std::int32_t search_id = 0;
  std::int32_t searcher_sn = 0;
  std::int32_t status = 0;
  std::int32_t status_time = 0;
  std::int32_t result_type = 0;
  std::int32_t result = 0;

  static const rt::FieldTable<SearchVO>& fields();
};
