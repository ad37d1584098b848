#pragma once
// Row of the static table "examples". A help page.

#include <cstdint>
#include <string>

#include "runtime/core/Record.h"

struct ExamplesDB {
  std::int32_t examples_id = 0;
  std::string title;
  std::string content;

  static const rt::FieldTable<ExamplesDB>& fields() {
    static const rt::FieldTable<ExamplesDB> t{
        {"examples_id", &ExamplesDB::examples_id},
        {"title", &ExamplesDB::title},
        {"content", &ExamplesDB::content},
    };
    return t;
  }
};
