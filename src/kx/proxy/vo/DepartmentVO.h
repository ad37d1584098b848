#pragma once
// A department as the countdown panel and the president's office show it; made by the client.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

#define DEPARTMENT_VO_FIELDS(F) \
  F(std::string, name)          \
  F(std::int32_t, level)        \
  F(std::int32_t, end_time)     \
  F(std::int32_t, department_id)

struct DepartmentVO {
  RT_RECORD(DepartmentVO, DEPARTMENT_VO_FIELDS)
};
