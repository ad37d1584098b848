/*
 * Holds an actor as one flat record of numbers and texts, with no links to other records. WorkUtil
 * ranks actors by level and recognises the stored one by actor_sn, which is separate from
 * actor_id. For idleness it asks ActorUtil::getStatus with a device time instead of comparing the
 * status field itself.
 */
#pragma once
// An actor of the company, or one built from a table row before recruitment (actor_sn 0).

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

// Each entry passes a type and a name to the macro given as F. The backslashes join the entries
// into one line, so a line comment placed between them would swallow all that follow, and a type
// containing a bare comma would be split into two arguments.
#define ACTOR_VO_FIELDS(F)          \
  F(std::int32_t, actor_sn)         \
  F(std::int32_t, player_id)        \
  F(std::int32_t, status)           \
  F(std::int32_t, status_time)      \
  F(std::int32_t, level)            \
  F(std::int32_t, exp)              \
  F(std::int32_t, hp)               \
  F(std::int32_t, hp_update_time)   \
  F(std::int32_t, appraisal)        \
  F(std::int32_t, fans)             \
  F(std::int32_t, superstar_id)     \
  F(std::int32_t, actor_id)         \
  F(std::int32_t, head_id)          \
  F(std::string, actor_name)        \
  F(std::string, stage_name)        \
  F(std::int32_t, origin_id)        \
  F(std::int32_t, constellation_id) \
  F(std::int32_t, birthday)         \
  F(std::int32_t, sex)              \
  F(double, growth)                 \
  F(double, growth_add)             \
  F(std::int32_t, talent1)          \
  F(std::int32_t, talent1_add)      \
  F(std::int32_t, talent2)          \
  F(std::int32_t, talent2_add)      \
  F(std::int32_t, talent3)          \
  F(std::int32_t, talent3_add)      \
  F(std::int32_t, talent4)          \
  F(std::int32_t, talent4_add)      \
  F(std::int32_t, completion1_init) \
  F(std::int32_t, completion1_add)  \
  F(std::int32_t, completion2_init) \
  F(std::int32_t, completion2_add)  \
  F(std::int32_t, completion3_init) \
  F(std::int32_t, completion3_add)  \
  F(std::int32_t, completion4_init) \
  F(std::int32_t, completion4_add)  \
  F(std::int32_t, proficiency1)     \
  F(std::int32_t, proficiency2)     \
  F(std::int32_t, proficiency3)     \
  F(std::int32_t, proficiency4)     \
  F(std::string, talent)            \
  F(std::int32_t, exp_buff)         \
  F(std::int32_t, exp_buff_time)    \
  F(std::int32_t, completion_buff)  \
  F(std::int32_t, completion_buff_time)

struct ActorVO {
  RT_RECORD(ActorVO, ACTOR_VO_FIELDS)
};
