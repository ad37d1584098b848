#pragma once
// Row of the static table "actor". An actor that can be met, found or recruited.

#include <cstdint>
#include <string>
#include <vector>

#include "kx/proxy/vo/TableText.h"
#include "runtime/core/Record.h"

#define ACTOR_DB_FIELDS(F)          \
  F(std::int32_t, actor_id)         \
  F(std::int32_t, head_id)          \
  F(std::string, actor_name)        \
  F(std::string, stage_name)        \
  F(std::int32_t, origin_id)        \
  F(std::int32_t, constellation_id) \
  F(std::int32_t, birthday)         \
  F(std::int32_t, sex)              \
  F(double, growth)                 \
  F(std::int32_t, talent1)          \
  F(std::int32_t, talent2)          \
  F(std::int32_t, talent3)          \
  F(std::int32_t, talent4)          \
  F(std::int32_t, completion1)      \
  F(std::int32_t, completion2)      \
  F(std::int32_t, completion3)      \
  F(std::int32_t, completion4)      \
  F(std::int32_t, enabled)          \
  F(std::int32_t, actor_stage)      \
  F(std::int32_t, street_id)        \
  F(std::string, like)              \
  F(std::int32_t, is_ss)            \
  F(std::int32_t, search_pbb)       \
  F(std::int32_t, search_pbb2)      \
  F(std::string, talent)            \
  F(std::string, description)

struct ActorDB {
  RT_RECORD(ActorDB, ACTOR_DB_FIELDS)

  // The liked items ("id,count" entries separated by ";").
  std::vector<ItemCount> likeList() const;
  // The special talents brought (actor_talent ids separated by ",").
  std::vector<std::int32_t> talentList() const;
};
