/*
 * Provides the lookup from account and session field names to UserVO members. One constant table
 * is built on the first call and serves each later one.
 */
#include "kx/proxy/vo/UserVO.h"

const rt::FieldTable<UserVO>& UserVO::fields() {
  // Eleven entries point to integers and five to strings, so the table accepts mixed member types.
  static const rt::FieldTable<UserVO> table{
      {"player_id", &UserVO::player_id},
      {"platform", &UserVO::platform},
      {"account", &UserVO::account},
      {"server_id", &UserVO::server_id},
      {"adult", &UserVO::adult},
      {"gm", &UserVO::gm},
      {"register_ip", &UserVO::register_ip},
      {"register_time", &UserVO::register_time},
      {"login_ip", &UserVO::login_ip},
      {"login_session", &UserVO::login_session},
      {"login_time", &UserVO::login_time},
      {"logout_time", &UserVO::logout_time},
      {"sum_time", &UserVO::sum_time},
      {"login_sum_time", &UserVO::login_sum_time},
      {"logout_sum_time", &UserVO::logout_sum_time},
      {"active_time", &UserVO::active_time},
  };
  return table;
}
