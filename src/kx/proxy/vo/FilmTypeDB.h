#pragma once
// Row of the static table "film_type". A film type; its id is the completion kind the film needs.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

struct FilmTypeDB {
  std::int32_t film_type = 0;
  std::string type_name;
  std::int32_t need_level = 0;

  static const rt::FieldTable<FilmTypeDB>& fields() {
    static const rt::FieldTable<FilmTypeDB> t{
        {"film_type", &FilmTypeDB::film_type},
        {"type_name", &FilmTypeDB::type_name},
        {"need_level", &FilmTypeDB::need_level},
    };
    return t;
  }
};
