#pragma once
// A news event; param fills the news text's placeholder.

#include <cstdint>

#include "runtime/core/Record.h"

#define NEWS_VO_FIELDS(F)     \
  F(std::int32_t, news_sn)    \
  F(std::int32_t, news_id)    \
  F(std::int32_t, add_time)   \
  F(std::int32_t, start_time) \
  F(std::int32_t, stop_time)  \
  F(std::int32_t, param)

struct NewsVO {
  RT_RECORD(NewsVO, NEWS_VO_FIELDS)
};
