/*
 * Declares a talent search as eight 32-bit integers, all taken from one macro list.
 */
#pragma once
// A talent search, running or finished.

#include <cstdint>

#include "runtime/core/Record.h"

// The last line carries no backslash, which ends the list.
#define SEARCH_VO_FIELDS(F)    \
  F(std::int32_t, search_sn)   \
  F(std::int32_t, player_id)   \
  F(std::int32_t, search_id)   \
  F(std::int32_t, searcher_sn) \
  F(std::int32_t, status)      \
  F(std::int32_t, status_time) \
  F(std::int32_t, result_type) \
  F(std::int32_t, result)

struct SearchVO {
  RT_RECORD(SearchVO, SEARCH_VO_FIELDS)
};
