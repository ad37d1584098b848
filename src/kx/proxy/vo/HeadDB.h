#pragma once
// Row of the static table "head". A head picture.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

#define HEAD_DB_FIELDS(F)  \
  F(std::int32_t, head_id) \
  F(std::int32_t, sex)

struct HeadDB {
  RT_RECORD(HeadDB, HEAD_DB_FIELDS)
};
