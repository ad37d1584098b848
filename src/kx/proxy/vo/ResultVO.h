#pragma once
// A result message of a part-time job (type 1), a search (2) or a CD burn (3).

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

#define RESULT_VO_FIELDS(F)    \
  F(std::int32_t, result_sn)   \
  F(std::int32_t, player_id)   \
  F(std::int32_t, result_type) \
  F(std::int32_t, event_id)    \
  F(std::int32_t, event_sn)    \
  F(std::string, text)         \
  F(std::int32_t, event_time)  \
  F(std::int32_t, result_status)

struct ResultVO {
  RT_RECORD(ResultVO, RESULT_VO_FIELDS)
};
