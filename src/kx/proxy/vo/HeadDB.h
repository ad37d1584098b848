#pragma once
// Row of the static table "head". A head picture.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

struct HeadDB {
  std::int32_t head_id = 0;
  std::int32_t sex = 0;

  static const rt::FieldTable<HeadDB>& fields() {
    static const rt::FieldTable<HeadDB> t{
        {"head_id", &HeadDB::head_id},
        {"sex", &HeadDB::sex},
    };
    return t;
  }
};
