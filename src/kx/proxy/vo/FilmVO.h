/*
 * Keeps a film as a self-contained record, which CDListSellVO can hold through a shared pointer.
 */
#pragma once
// A film of the company, from script to release.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

// The scenarist, director and actor are each held as a serial plus a text, and the actor's
// appraisal and fans are plain numbers here. None of them refers to an ActorVO or DirectorVO, so a
// later change to those records does not alter the film by itself.
#define FILM_VO_FIELDS(F)            \
  F(std::int32_t, film_sn)           \
  F(std::int32_t, player_id)         \
  F(std::int32_t, status)            \
  F(std::int32_t, status_time)       \
  F(std::string, film_name)          \
  F(std::int32_t, film_type)         \
  F(std::int32_t, film_theme)        \
  F(std::int32_t, is_epic)           \
  F(std::int32_t, scenarist_sn)      \
  F(std::string, scenarist)          \
  F(std::int32_t, director_sn)       \
  F(std::string, director)           \
  F(std::int32_t, actor_sn)          \
  F(std::string, actor)              \
  F(std::int32_t, actor_appraisal)   \
  F(std::int32_t, actor_fans)        \
  F(std::int32_t, film_score)        \
  F(std::int32_t, screenplay_score)  \
  F(std::int32_t, need_money)        \
  F(std::int32_t, award_prestige)    \
  F(std::string, set_ratings)        \
  F(std::int32_t, set_need)          \
  F(std::int32_t, create_time)       \
  F(std::int32_t, ordinary_quantity) \
  F(std::int32_t, paramount_quantity)

struct FilmVO {
  RT_RECORD(FilmVO, FILM_VO_FIELDS)
};
