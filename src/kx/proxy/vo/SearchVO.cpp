/*
 * Publishes the search record's field names with their members through one static table, whose
 * entries all point to 32-bit integers.
 */
#include "kx/proxy/vo/SearchVO.h"

const rt::FieldTable<SearchVO>& SearchVO::fields() {
  static const rt::FieldTable<SearchVO> table{
      {"search_sn", &SearchVO::search_sn},     {"player_id", &SearchVO::player_id},
      {"search_id", &SearchVO::search_id},     {"searcher_sn", &SearchVO::searcher_sn},
      {"status", &SearchVO::status},           {"status_time", &SearchVO::status_time},
      {"result_type", &SearchVO::result_type}, {"result", &SearchVO::result},
  };
  return table;
}
