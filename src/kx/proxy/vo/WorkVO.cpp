/*
 * Offers the running job's nine fields by name, through a table made once and returned by
 * reference to each caller.
 */
#include "kx/proxy/vo/WorkVO.h"

const rt::FieldTable<WorkVO>& WorkVO::fields() {
  static const rt::FieldTable<WorkVO> table{
      {"work_sn", &WorkVO::work_sn},         {"player_id", &WorkVO::player_id},
      {"actor_sn", &WorkVO::actor_sn},       {"work_id", &WorkVO::work_id},
      {"award_exp", &WorkVO::award_exp},     {"award_proficiency", &WorkVO::award_proficiency},
      {"award_money", &WorkVO::award_money}, {"award_prestige", &WorkVO::award_prestige},
      {"end_time", &WorkVO::end_time},
  };
  return table;
}
