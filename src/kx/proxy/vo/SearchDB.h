#pragma once
// Row of the static table "search". A kind of talent search.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

#define SEARCH_DB_FIELDS(F)        \
  F(std::int32_t, search_id)       \
  F(std::string, search_name)      \
  F(std::int32_t, need_money)      \
  F(std::int32_t, need_gold)       \
  F(std::int32_t, min_actor_stage) \
  F(std::int32_t, max_actor_stage) \
  F(std::int32_t, min_item_stage)  \
  F(std::int32_t, max_item_stage)  \
  F(std::int32_t, award_prestige)  \
  F(std::string, description)

struct SearchDB {
  RT_RECORD(SearchDB, SEARCH_DB_FIELDS)
};
