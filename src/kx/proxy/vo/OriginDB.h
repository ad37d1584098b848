#pragma once
// Row of the static table "origin". A place of origin offered at role creation.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

#define ORIGIN_DB_FIELDS(F)   \
  F(std::int32_t, origin_id)  \
  F(std::string, origin_name) \
  F(std::string, description)

struct OriginDB {
  RT_RECORD(OriginDB, ORIGIN_DB_FIELDS)
};
