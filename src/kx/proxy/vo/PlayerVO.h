/*
 * Declares the company record as one list of names and types, which the record macro receives
 * together with the struct. The matching table of names is written out separately in the source
 * file.
 */
#pragma once
// The company record. Department levels are stored levels; DepartmentUtil gives the effective ones.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

// Each department has a level and an uptime side by side. Amounts such as money are 32-bit, so
// they end at 2147483647; widen them before multiplying.
#define PLAYER_VO_FIELDS(F)           \
  F(std::int32_t, player_id)          \
  F(std::string, player_name)         \
  F(std::int32_t, sex)                \
  F(std::int32_t, origin_id)          \
  F(std::string, company_name)        \
  F(std::int32_t, city_id)            \
  F(std::int32_t, create_time)        \
  F(std::int32_t, official)           \
  F(std::int32_t, money)              \
  F(std::int32_t, gold)               \
  F(std::int32_t, recharge)           \
  F(std::int32_t, vip)                \
  F(std::int32_t, prestige)           \
  F(std::int32_t, film_quantity)      \
  F(std::int32_t, department1)        \
  F(std::int32_t, department1_uptime) \
  F(std::int32_t, department2)        \
  F(std::int32_t, department2_uptime) \
  F(std::int32_t, department3)        \
  F(std::int32_t, department3_uptime) \
  F(std::int32_t, department4)        \
  F(std::int32_t, department4_uptime) \
  F(std::int32_t, department5)        \
  F(std::int32_t, department5_uptime) \
  F(std::int32_t, prestige_buff)      \
  F(std::int32_t, prestige_buff_time)

// The struct body is the macro alone.
struct PlayerVO {
  RT_RECORD(PlayerVO, PLAYER_VO_FIELDS)
};
