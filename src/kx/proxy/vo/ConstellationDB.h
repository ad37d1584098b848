#pragma once
// Row of the static table "constellation". A star sign.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

#define CONSTELLATION_DB_FIELDS(F)  \
  F(std::int32_t, constellation_id) \
  F(std::string, constellation_name)

struct ConstellationDB {
  RT_RECORD(ConstellationDB, CONSTELLATION_DB_FIELDS)
};
