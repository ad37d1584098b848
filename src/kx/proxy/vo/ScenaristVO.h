#pragma once
// A scenarist of the company.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

struct ScenaristVO {
  std::int32_t scenarist_sn = 0;
  std::int32_t player_id = 0;
  std::int32_t status = 0;
  std::int32_t status_time = 0;
  std::int32_t scenarist_id = 0;
  std::string scenarist_name;
  std::int32_t sex = 0;
  std::int32_t head_id = 0;
  std::int32_t talent1 = 0;
  std::int32_t talent2 = 0;
  std::int32_t talent3 = 0;
  std::int32_t talent4 = 0;
  std::int32_t proficiency = 0;
  std::int32_t efficiency = 0;

  static const rt::FieldTable<ScenaristVO>& fields();
};
