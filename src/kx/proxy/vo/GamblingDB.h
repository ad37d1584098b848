#pragma once
// Row of the static table "gambling". A lucky-draw wheel.

#include <cstdint>
#include <string>
#include <vector>

#include "kx/proxy/vo/TableText.h"
#include "runtime/core/Record.h"

struct GamblingDB {
  std::int32_t gambling_id = 0;
  std::string name;
  std::int32_t need_gold = 0;
  std::string content;

  // The prizes in order: groups separated by "|", in each group the ";" fields after the first,
  // each a code and a quantity; fields without a "," are passed over.
  std::vector<ItemCount> prizeList() const;

  static const rt::FieldTable<GamblingDB>& fields() {
    static const rt::FieldTable<GamblingDB> t{
        {"gambling_id", &GamblingDB::gambling_id},
        {"name", &GamblingDB::name},
        {"need_gold", &GamblingDB::need_gold},
        {"content", &GamblingDB::content},
    };
    return t;
  }
};
