#pragma once
// Row of the static table "film_theme". A film theme.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

struct FilmThemeDB {
  std::int32_t film_theme = 0;
  std::string theme_name;
  std::int32_t need_level = 0;

  static const rt::FieldTable<FilmThemeDB>& fields() {
    static const rt::FieldTable<FilmThemeDB> t{
        {"film_theme", &FilmThemeDB::film_theme},
        {"theme_name", &FilmThemeDB::theme_name},
        {"need_level", &FilmThemeDB::need_level},
    };
    return t;
  }
};
