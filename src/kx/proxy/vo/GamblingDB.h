#pragma once
// Row of the static table "gambling". A lucky-draw wheel.

#include <cstdint>
#include <string>
#include <vector>

#include "kx/proxy/vo/TableText.h"
#include "runtime/core/Record.h"

#define GAMBLING_DB_FIELDS(F)  \
  F(std::int32_t, gambling_id) \
  F(std::string, name)         \
  F(std::int32_t, need_gold)   \
  F(std::string, content)

struct GamblingDB {
  RT_RECORD(GamblingDB, GAMBLING_DB_FIELDS)

  // The prizes in order: groups separated by "|", in each group the ";" fields after the first,
  // each a code and a quantity; fields without a "," are passed over.
  std::vector<ItemCount> prizeList() const;
};
