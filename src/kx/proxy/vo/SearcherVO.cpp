/*
 * Connects the scout's thirteen field names to members of differing types, integers and one
 * string, in one table that fields() builds once.
 */
#include "kx/proxy/vo/SearcherVO.h"

const rt::FieldTable<SearcherVO>& SearcherVO::fields() {
  // Static, because the returned reference must outlive the call.
  static const rt::FieldTable<SearcherVO> table{
      {"searcher_sn", &SearcherVO::searcher_sn},
      {"player_id", &SearcherVO::player_id},
      {"status", &SearcherVO::status},
      {"status_time", &SearcherVO::status_time},
      {"head_id", &SearcherVO::head_id},
      {"searcher_name", &SearcherVO::searcher_name},
      {"sex", &SearcherVO::sex},
      {"talent1", &SearcherVO::talent1},
      {"talent2", &SearcherVO::talent2},
      {"talent3", &SearcherVO::talent3},
      {"talent4", &SearcherVO::talent4},
      {"proficiency", &SearcherVO::proficiency},
      {"efficiency", &SearcherVO::efficiency},
  };
  return table;
}
