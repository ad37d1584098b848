#pragma once
// A department as the countdown panel and the president's office show it; made by the client.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

struct DepartmentVO {
  std::string name;
  std::int32_t level = 0;
  std::int32_t end_time = 0;
  std::int32_t department_id = 0;

  static const rt::FieldTable<DepartmentVO>& fields();
};
