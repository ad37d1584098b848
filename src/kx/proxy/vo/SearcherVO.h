/*
 * Declares the scout record from a field list, with the name as its one string.
 */
#pragma once
// A talent scout of the company.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

// Renaming an entry changes the member, so the source file's table must follow.
#define SEARCHER_VO_FIELDS(F)   \
  F(std::int32_t, searcher_sn)  \
  F(std::int32_t, player_id)    \
  F(std::int32_t, status)       \
  F(std::int32_t, status_time)  \
  F(std::int32_t, head_id)      \
  F(std::string, searcher_name) \
  F(std::int32_t, sex)          \
  F(std::int32_t, talent1)      \
  F(std::int32_t, talent2)      \
  F(std::int32_t, talent3)      \
  F(std::int32_t, talent4)      \
  F(std::int32_t, proficiency)  \
  F(std::int32_t, efficiency)

struct SearcherVO {
  RT_RECORD(SearcherVO, SEARCHER_VO_FIELDS)
};
