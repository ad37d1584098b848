#pragma once
// Row of the static table "actor". An actor that can be met, found or recruited.

#include <cstdint>
#include <string>
#include <vector>

#include "kx/proxy/vo/TableText.h"
#include "runtime/core/Record.h"

struct ActorDB {
  std::int32_t actor_id = 0;
  std::int32_t head_id = 0;
  std::string actor_name;
  std::string stage_name;
  std::int32_t origin_id = 0;
  std::int32_t constellation_id = 0;
  std::int32_t birthday = 0;
  std::int32_t sex = 0;
  double growth = 0;
  std::int32_t talent1 = 0;
  std::int32_t talent2 = 0;
  std::int32_t talent3 = 0;
  std::int32_t talent4 = 0;
  std::int32_t completion1 = 0;
  std::int32_t completion2 = 0;
  std::int32_t completion3 = 0;
  std::int32_t completion4 = 0;
  std::int32_t enabled = 0;
  std::int32_t actor_stage = 0;
  std::int32_t street_id = 0;
  std::string like;
  std::int32_t is_ss = 0;
  std::int32_t search_pbb = 0;
  std::int32_t search_pbb2 = 0;
  std::string talent;
  std::string description;

  // The liked items ("id,count" entries separated by ";").
  std::vector<ItemCount> likeList() const;
  // The special talents brought (actor_talent ids separated by ",").
  std::vector<std::int32_t> talentList() const;

  static const rt::FieldTable<ActorDB>& fields() {
    static const rt::FieldTable<ActorDB> t{
        {"actor_id", &ActorDB::actor_id},
        {"head_id", &ActorDB::head_id},
        {"actor_name", &ActorDB::actor_name},
        {"stage_name", &ActorDB::stage_name},
        {"origin_id", &ActorDB::origin_id},
        {"constellation_id", &ActorDB::constellation_id},
        {"birthday", &ActorDB::birthday},
        {"sex", &ActorDB::sex},
        {"growth", &ActorDB::growth},
        {"talent1", &ActorDB::talent1},
        {"talent2", &ActorDB::talent2},
        {"talent3", &ActorDB::talent3},
        {"talent4", &ActorDB::talent4},
        {"completion1", &ActorDB::completion1},
        {"completion2", &ActorDB::completion2},
        {"completion3", &ActorDB::completion3},
        {"completion4", &ActorDB::completion4},
        {"enabled", &ActorDB::enabled},
        {"actor_stage", &ActorDB::actor_stage},
        {"street_id", &ActorDB::street_id},
        {"like", &ActorDB::like},
        {"is_ss", &ActorDB::is_ss},
        {"search_pbb", &ActorDB::search_pbb},
        {"search_pbb2", &ActorDB::search_pbb2},
        {"talent", &ActorDB::talent},
        {"description", &ActorDB::description},
    };
    return t;
  }
};
