#pragma once
// Row of the static table "search". A kind of talent search.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

struct SearchDB {
  std::int32_t search_id = 0;
  std::string search_name;
  std::int32_t need_money = 0;
  std::int32_t need_gold = 0;
  std::int32_t min_actor_stage = 0;
  std::int32_t max_actor_stage = 0;
  std::int32_t min_item_stage = 0;
  std::int32_t max_item_stage = 0;
  std::int32_t award_prestige = 0;
  std::string description;

  static const rt::FieldTable<SearchDB>& fields() {
    static const rt::FieldTable<SearchDB> t{
        {"search_id", &SearchDB::search_id},
        {"search_name", &SearchDB::search_name},
        {"need_money", &SearchDB::need_money},
        {"need_gold", &SearchDB::need_gold},
        {"min_actor_stage", &SearchDB::min_actor_stage},
        {"max_actor_stage", &SearchDB::max_actor_stage},
        {"min_item_stage", &SearchDB::min_item_stage},
        {"max_item_stage", &SearchDB::max_item_stage},
        {"award_prestige", &SearchDB::award_prestige},
        {"description", &SearchDB::description},
    };
    return t;
  }
};
