#pragma once
// The company record. Department levels are stored levels; DepartmentUtil gives the effective ones.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

struct PlayerVO {
  std::int32_t player_id = 0;
  std::string player_name;
  std::int32_t sex = 0;
  std::int32_t origin_id = 0;
  std::string company_name;
  std::int32_t city_id = 0;
  std::int32_t create_time = 0;
  std::int32_t official = 0;
  std::int32_t money = 0;
  std::int32_t gold = 0;
  std::int32_t recharge = 0;
  std::int32_t vip = 0;
  std::int32_t prestige = 0;
  std::int32_t film_quantity = 0;
  std::int32_t department1 = 0;
  std::int32_t department1_uptime = 0;
  std::int32_t department2 = 0;
  std::int32_t department2_uptime = 0;
  std::int32_t department3 = 0;
  std::int32_t department3_uptime = 0;
  std::int32_t department4 = 0;
  std::int32_t department4_uptime = 0;
  std::int32_t department5 = 0;
  std::int32_t department5_uptime = 0;
  std::int32_t prestige_buff = 0;
  std::int32_t prestige_buff_time = 0;

  static const rt::FieldTable<PlayerVO>& fields();
};
