#pragma once
// Row of the static table "film_theme". A film theme.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

#define FILM_THEME_DB_FIELDS(F) \
  F(std::int32_t, film_theme)   \
  F(std::string, theme_name)    \
  F(std::int32_t, need_level)

struct FilmThemeDB {
  RT_RECORD(FilmThemeDB, FILM_THEME_DB_FIELDS)
};
