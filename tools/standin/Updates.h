#pragma once
// Building a reply's update block (`cmd`): changed records under the keys the client merges.

#include <nlohmann/json.hpp>

#include "runtime/core/Value.h"

namespace standin {

// Merges `block` into `into`: the record lists of one key are joined (a single record counts
// as a list of one), maps such as `update_player` and `update_op` take the newer members, and
// any other value replaces the older.
void mergeUpdate(rt::Value& into, const rt::Value& block);

// Adds one changed record under `key` ("update_film").
void addToUpdate(rt::Value& cmd, const char* key, const nlohmann::json& record);

}  // namespace standin
