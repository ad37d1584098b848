#pragma once
// The player's lists as the start-of-game call names them, and whole records of each kind:
// a seeded or made record carries every field the client declares, so a test states only what
// matters to it.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "standin/Tables.h"

namespace standin {

struct ListKind {
  const char* key;     // "actor_list"
  const char* serial;  // "actor_sn"
  const char* update;  // the update block's key, or "" when the client merges none
};

// Every list of the start-of-game call but `quest_list`, which the player keeps apart.
const std::vector<ListKind>& listKinds();
const ListKind* listKind(const std::string& key);

// A whole record of the list `key`: the defaults of its kind, the table row named by its
// `*_id` field for what `given` leaves out, then `given` itself. Unknown fields, and values of
// another kind than the field's, are refused (std::invalid_argument), so a misspelt key in a
// test fails loudly.
nlohmann::json makeRecord(const Tables& tables, const std::string& key, const nlohmann::json& given, int playerId,
                          std::int64_t now);

}  // namespace standin
