#pragma once
// The account and session record of the signed-in player.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

struct UserVO {
  std::int32_t player_id = 0;
  std::string platform;
  std::string account;
  std::int32_t server_id = 0;
  std::int32_t adult = 0;
  std::int32_t gm = 0;
  std::string register_ip;
  std::int32_t register_time = 0;
  std::string login_ip;
  std::string login_session;
  std::int32_t login_time = 0;
  std::int32_t logout_time = 0;
  std::int32_t sum_time = 0;
  std::int32_t login_sum_time = 0;
  std::int32_t logout_sum_time = 0;
  std::int32_t active_time = 0;

  static const rt::FieldTable<UserVO>& fields();
};
