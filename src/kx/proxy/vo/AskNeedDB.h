#pragma once
// Row of the static table "ask_need". What an inquiry about an actor of one tier costs.

#include <cstdint>
#include <string>
#include <vector>

#include "kx/proxy/vo/TableText.h"
#include "runtime/core/Record.h"

struct AskNeedDB {
  std::int32_t actor_stage = 0;
  std::string need;

  // The items an inquiry costs: "id,count;" entries; the piece after the last ";" is not one.
  std::vector<ItemCount> needList() const;

  static const rt::FieldTable<AskNeedDB>& fields() {
    static const rt::FieldTable<AskNeedDB> t{
        {"actor_stage", &AskNeedDB::actor_stage},
        {"need", &AskNeedDB::need},
    };
    return t;
  }
};
