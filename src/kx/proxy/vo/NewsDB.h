#pragma once
// Row of the static table "news". A news event of the newspaper and the city map.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

struct NewsDB {
  std::int32_t news_id = 0;
  std::int32_t news_type = 0;
  std::int32_t time = 0;
  std::int32_t effect = 0;
  std::string effect_value;
  std::int32_t effect_range = 0;
  std::int32_t effect_time = 0;
  std::string effcet_description;
  std::string title;
  std::string description;
  std::int32_t order = 0;
  std::int32_t group = 0;

  static const rt::FieldTable<NewsDB>& fields() {
    static const rt::FieldTable<NewsDB> t{
        {"news_id", &NewsDB::news_id},
        {"news_type", &NewsDB::news_type},
        {"time", &NewsDB::time},
        {"effect", &NewsDB::effect},
        {"effect_value", &NewsDB::effect_value},
        {"effect_range", &NewsDB::effect_range},
        {"effect_time", &NewsDB::effect_time},
        {"effcet_description", &NewsDB::effcet_description},
        {"title", &NewsDB::title},
        {"description", &NewsDB::description},
        {"order", &NewsDB::order},
        {"group", &NewsDB::group},
    };
    return t;
  }
};
