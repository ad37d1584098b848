/*
 * Declares the account and session record as a single field list handed to the record macro.
 */
#pragma once
// The account and session record of the signed-in player.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

// Both addresses and the session are strings, while the times are 32-bit integers; code that reads
// a member relies on these types.
#define USER_VO_FIELDS(F)          \
  F(std::int32_t, player_id)       \
  F(std::string, platform)         \
  F(std::string, account)          \
  F(std::int32_t, server_id)       \
  F(std::int32_t, adult)           \
  F(std::int32_t, gm)              \
  F(std::string, register_ip)      \
  F(std::int32_t, register_time)   \
  F(std::string, login_ip)         \
  F(std::string, login_session)    \
  F(std::int32_t, login_time)      \
  F(std::int32_t, logout_time)     \
  F(std::int32_t, sum_time)        \
  F(std::int32_t, login_sum_time)  \
  F(std::int32_t, logout_sum_time) \
  F(std::int32_t, active_time)

struct UserVO {
  RT_RECORD(UserVO, USER_VO_FIELDS)
};
