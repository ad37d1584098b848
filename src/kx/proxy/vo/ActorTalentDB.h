#pragma once
// Row of the static table "actor_talent". A special talent with its four bonus slots.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

#define ACTOR_TALENT_DB_FIELDS(F) \
  F(std::int32_t, talent_id)      \
  F(std::string, talent_name)     \
  F(std::int32_t, add_1_type)     \
  F(double, add_1_value)          \
  F(std::int32_t, add_2_type)     \
  F(double, add_2_value)          \
  F(std::int32_t, add_3_type)     \
  F(double, add_3_value)          \
  F(std::int32_t, add_4_type)     \
  F(double, add_4_value)          \
  F(std::string, description)

struct ActorTalentDB {
  RT_RECORD(ActorTalentDB, ACTOR_TALENT_DB_FIELDS)
};
