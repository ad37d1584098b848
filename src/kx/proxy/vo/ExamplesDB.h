#pragma once
// Row of the static table "examples". A help page.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

#define EXAMPLES_DB_FIELDS(F)  \
  F(std::int32_t, examples_id) \
  F(std::string, title)        \
  F(std::string, content)

struct ExamplesDB {
  RT_RECORD(ExamplesDB, EXAMPLES_DB_FIELDS)
};
