#pragma once
// Row of the static table "ask_need". What an inquiry about an actor of one tier costs.

#include <cstdint>
#include <string>
#include <vector>

#include "kx/proxy/vo/TableText.h"
#include "runtime/core/Record.h"

#define ASK_NEED_DB_FIELDS(F)  \
  F(std::int32_t, actor_stage) \
  F(std::string, need)

struct AskNeedDB {
  RT_RECORD(AskNeedDB, ASK_NEED_DB_FIELDS)

  // The items an inquiry costs: "id,count;" entries; the piece after the last ";" is not one.
  std::vector<ItemCount> needList() const;
};
