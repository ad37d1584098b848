#pragma once
// Row of the static table "news". A news event of the newspaper and the city map.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

#define NEWS_DB_FIELDS(F)            \
  F(std::int32_t, news_id)           \
  F(std::int32_t, news_type)         \
  F(std::int32_t, time)              \
  F(std::int32_t, effect)            \
  F(std::string, effect_value)       \
  F(std::int32_t, effect_range)      \
  F(std::int32_t, effect_time)       \
  F(std::string, effcet_description) \
  F(std::string, title)              \
  F(std::string, description)        \
  F(std::int32_t, order)             \
  F(std::int32_t, group)

struct NewsDB {
  RT_RECORD(NewsDB, NEWS_DB_FIELDS)
};
