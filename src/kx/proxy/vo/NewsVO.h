#pragma once
// A news event; param fills the news text's placeholder.

#include <cstdint>

#include "runtime/core/Record.h"

struct NewsVO {
  std::int32_t news_sn = 0;
  std::int32_t news_id = 0;
  std::int32_t add_time = 0;
  std::int32_t start_time = 0;
  std::int32_t stop_time = 0;
  std::int32_t param = 0;

  static const rt::FieldTable<NewsVO>& fields();
};
