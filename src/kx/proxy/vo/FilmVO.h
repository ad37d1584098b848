#pragma once
// A film of the company, from script to release.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

struct FilmVO {
  std::int32_t film_sn = 0;
  std::int32_t player_id = 0;
  std::int32_t status = 0;
  std::int32_t status_time = 0;
  std::string film_name;
  std::int32_t film_type = 0;
  std::int32_t film_theme = 0;
  std::int32_t is_epic = 0;
  std::int32_t scenarist_sn = 0;
  std::string scenarist;
  std::int32_t director_sn = 0;
  std::string director;
  std::int32_t actor_sn = 0;
  std::string actor;
  std::int32_t actor_appraisal = 0;
  std::int32_t actor_fans = 0;
  std::int32_t film_score = 0;
  std::int32_t screenplay_score = 0;
  std::int32_t need_money = 0;
  std::int32_t award_prestige = 0;
  std::string set_ratings;
  std::int32_t set_need = 0;
  std::int32_t create_time = 0;
  std::int32_t ordinary_quantity = 0;
  std::int32_t paramount_quantity = 0;

  static const rt::FieldTable<FilmVO>& fields();
};
