#pragma once
// Row of the static table "film_set". The grade of one pair of film type and theme.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

struct FilmSetDB {
  std::int32_t film_type = 0;
  std::int32_t film_theme = 0;
  std::int32_t set_need = 0;
  std::string set_ratings;

  static const rt::FieldTable<FilmSetDB>& fields() {
    static const rt::FieldTable<FilmSetDB> t{
        {"film_type", &FilmSetDB::film_type},
        {"film_theme", &FilmSetDB::film_theme},
        {"set_need", &FilmSetDB::set_need},
        {"set_ratings", &FilmSetDB::set_ratings},
    };
    return t;
  }
};
