#pragma once
// Row of the static table "actor_talent". A special talent with its four bonus slots.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

struct ActorTalentDB {
  std::int32_t talent_id = 0;
  std::string talent_name;
  std::int32_t add_1_type = 0;
  double add_1_value = 0;
  std::int32_t add_2_type = 0;
  double add_2_value = 0;
  std::int32_t add_3_type = 0;
  double add_3_value = 0;
  std::int32_t add_4_type = 0;
  double add_4_value = 0;
  std::string description;

  static const rt::FieldTable<ActorTalentDB>& fields() {
    static const rt::FieldTable<ActorTalentDB> t{
        {"talent_id", &ActorTalentDB::talent_id},     {"talent_name", &ActorTalentDB::talent_name},
        {"add_1_type", &ActorTalentDB::add_1_type},   {"add_1_value", &ActorTalentDB::add_1_value},
        {"add_2_type", &ActorTalentDB::add_2_type},   {"add_2_value", &ActorTalentDB::add_2_value},
        {"add_3_type", &ActorTalentDB::add_3_type},   {"add_3_value", &ActorTalentDB::add_3_value},
        {"add_4_type", &ActorTalentDB::add_4_type},   {"add_4_value", &ActorTalentDB::add_4_value},
        {"description", &ActorTalentDB::description},
    };
    return t;
  }
};
