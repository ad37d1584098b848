/*
 * Lists the quest's seven fields by name for record code; the table is made on first use and then
 * reused.
 */
#include "kx/proxy/vo/QuestVO.h"

const rt::FieldTable<QuestVO>& QuestVO::fields() {
  static const rt::FieldTable<QuestVO> table{
      {"quest_sn", &QuestVO::quest_sn},
      {"player_id", &QuestVO::player_id},
      {"quest_id", &QuestVO::quest_id},
      {"status", &QuestVO::status},
      {"condition_finish", &QuestVO::condition_finish},
      {"accept_time", &QuestVO::accept_time},
      {"end_time", &QuestVO::end_time},
  };
  return table;
}
