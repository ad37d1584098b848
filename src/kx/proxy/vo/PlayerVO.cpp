/*
 * Supplies the table that links the company record's field names to its members. The table is
 * built when fields() first runs, and each later call returns a reference to that same object, so
 * callers share it and need no copy.
 */
#include "kx/proxy/vo/PlayerVO.h"

const rt::FieldTable<PlayerVO>& PlayerVO::fields() {
  // Pointers to members belong to the type, not to one player, so a single table serves every
  // PlayerVO. Entries follow the order of the header's list.
  static const rt::FieldTable<PlayerVO> table{
      {"player_id", &PlayerVO::player_id},
      {"player_name", &PlayerVO::player_name},
      {"sex", &PlayerVO::sex},
      {"origin_id", &PlayerVO::origin_id},
      {"company_name", &PlayerVO::company_name},
      {"city_id", &PlayerVO::city_id},
      {"create_time", &PlayerVO::create_time},
      {"official", &PlayerVO::official},
      {"money", &PlayerVO::money},
      {"gold", &PlayerVO::gold},
      {"recharge", &PlayerVO::recharge},
      {"vip", &PlayerVO::vip},
      {"prestige", &PlayerVO::prestige},
      {"film_quantity", &PlayerVO::film_quantity},
      {"department1", &PlayerVO::department1},
      {"department1_uptime", &PlayerVO::department1_uptime},
      {"department2", &PlayerVO::department2},
      {"department2_uptime", &PlayerVO::department2_uptime},
      {"department3", &PlayerVO::department3},
      {"department3_uptime", &PlayerVO::department3_uptime},
      {"department4", &PlayerVO::department4},
      {"department4_uptime", &PlayerVO::department4_uptime},
      {"department5", &PlayerVO::department5},
      {"department5_uptime", &PlayerVO::department5_uptime},
      {"prestige_buff", &PlayerVO::prestige_buff},
      {"prestige_buff_time", &PlayerVO::prestige_buff_time},
  };
  return table;
}
