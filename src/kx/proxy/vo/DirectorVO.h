/*
 * Declares the director record from a single field list.
 */
#pragma once
// A director of the company.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

// The table in DirectorVO.cpp spells these names out again, so a field added here is missing from
// it until a row is added there, and a renamed one stops it compiling.
#define DIRECTOR_VO_FIELDS(F)   \
  F(std::int32_t, director_sn)  \
  F(std::int32_t, player_id)    \
  F(std::int32_t, status)       \
  F(std::int32_t, status_time)  \
  F(std::int32_t, director_id)  \
  F(std::string, director_name) \
  F(std::int32_t, sex)          \
  F(std::int32_t, head_id)      \
  F(std::int32_t, talent1)      \
  F(std::int32_t, talent2)      \
  F(std::int32_t, talent3)      \
  F(std::int32_t, talent4)      \
  F(std::int32_t, proficiency)  \
  F(std::int32_t, efficiency)

struct DirectorVO {
  RT_RECORD(DirectorVO, DIRECTOR_VO_FIELDS)
};
