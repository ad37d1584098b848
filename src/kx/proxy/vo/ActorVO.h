#pragma once
// An actor of the company, or one built from a table row before recruitment (actor_sn 0).

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

struct ActorVO {
  std::int32_t actor_sn = 0;
  std::int32_t player_id = 0;
  std::int32_t status = 0;
  std::int32_t status_time = 0;
  std::int32_t level = 0;
  std::int32_t exp = 0;
  std::int32_t hp = 0;
  std::int32_t hp_update_time = 0;
  std::int32_t appraisal = 0;
  std::int32_t fans = 0;
  std::int32_t superstar_id = 0;
  std::int32_t actor_id = 0;
  std::int32_t head_id = 0;
  std::string actor_name;
  std::string stage_name;
  std::int32_t origin_id = 0;
  std::int32_t constellation_id = 0;
  std::int32_t birthday = 0;
  std::int32_t sex = 0;
  double growth = 0;
  double growth_add = 0;
  std::int32_t talent1 = 0;
  std::int32_t talent1_add = 0;
  std::int32_t talent2 = 0;
  std::int32_t talent2_add = 0;
  std::int32_t talent3 = 0;
  std::int32_t talent3_add = 0;
  std::int32_t talent4 = 0;
  std::int32_t talent4_add = 0;
  std::int32_t completion1_init = 0;
  std::int32_t completion1_add = 0;
  std::int32_t completion2_init = 0;
  std::int32_t completion2_add = 0;
  std::int32_t completion3_init = 0;
  std::int32_t completion3_add = 0;
  std::int32_t completion4_init = 0;
  std::int32_t completion4_add = 0;
  std::int32_t proficiency1 = 0;
  std::int32_t proficiency2 = 0;
  std::int32_t proficiency3 = 0;
  std::int32_t proficiency4 = 0;
  std::string talent;
  std::int32_t exp_buff = 0;
  std::int32_t exp_buff_time = 0;
  std::int32_t completion_buff = 0;
  std::int32_t completion_buff_time = 0;

  static const rt::FieldTable<ActorVO>& fields();
};
