#pragma once
// Row of the static table "origin". A place of origin offered at role creation.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

struct OriginDB {
  std::int32_t origin_id = 0;
  std::string origin_name;
  std::string description;

  static const rt::FieldTable<OriginDB>& fields() {
    static const rt::FieldTable<OriginDB> t{
        {"origin_id", &OriginDB::origin_id},
        {"origin_name", &OriginDB::origin_name},
        {"description", &OriginDB::description},
    };
    return t;
  }
};
