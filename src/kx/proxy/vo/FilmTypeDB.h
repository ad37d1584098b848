#pragma once
// Row of the static table "film_type". A film type; its id is the completion kind the film needs.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

#define FILM_TYPE_DB_FIELDS(F) \
  F(std::int32_t, film_type)   \
  F(std::string, type_name)    \
  F(std::int32_t, need_level)

struct FilmTypeDB {
  RT_RECORD(FilmTypeDB, FILM_TYPE_DB_FIELDS)
};
