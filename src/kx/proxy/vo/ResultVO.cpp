/*
 * Gives the result message's name-to-member table, in which text is the one string and the other
 * seven entries are 32-bit integers.
 */
#include "kx/proxy/vo/ResultVO.h"

const rt::FieldTable<ResultVO>& ResultVO::fields() {
  static const rt::FieldTable<ResultVO> table{
      {"result_sn", &ResultVO::result_sn},     {"player_id", &ResultVO::player_id},
      {"result_type", &ResultVO::result_type}, {"event_id", &ResultVO::event_id},
      {"event_sn", &ResultVO::event_sn},       {"text", &ResultVO::text},
      {"event_time", &ResultVO::event_time},   {"result_status", &ResultVO::result_status},
  };
  return table;
}
