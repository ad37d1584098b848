#pragma once
// Row of the static table "film_set". The grade of one pair of film type and theme.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

#define FILM_SET_DB_FIELDS(F) \
  F(std::int32_t, film_type)  \
  F(std::int32_t, film_theme) \
  F(std::int32_t, set_need)   \
  F(std::string, set_ratings)

struct FilmSetDB {
  RT_RECORD(FilmSetDB, FILM_SET_DB_FIELDS)
};
