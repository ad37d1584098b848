#pragma once
// Row of the static table "work". One of the studio's part-time jobs.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/Record.h"

#define WORK_DB_FIELDS(F)      \
  F(std::int32_t, work_id)     \
  F(std::string, work_name)    \
  F(std::string, description)  \
  F(std::int32_t, work_type)   \
  F(std::int32_t, need_level)  \
  F(std::int32_t, need_hp)     \
  F(std::int32_t, need_time)   \
  F(std::int32_t, award_type)  \
  F(std::int32_t, award)       \
  F(std::int32_t, award_param) \
  F(std::int32_t, award_prestige)

struct WorkDB {
  RT_RECORD(WorkDB, WORK_DB_FIELDS)

  // The description's lines (separated by "|").
  std::vector<std::string> descriptionLines() const;
};
