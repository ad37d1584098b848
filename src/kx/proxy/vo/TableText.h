#pragma once
// Lists kept inside text columns of the static tables ("3,2;7,1;", "12,15", "a|b").

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// An item id (or a reward code) with its count.
struct ItemCount {
  std::int32_t item_id = 0;
  std::int32_t count = 0;
  bool operator==(const ItemCount&) const = default;
};

namespace tabletext {

// The pieces between separators; an empty text gives no piece, "a;" gives "a" and "".
std::vector<std::string_view> split(std::string_view text, char sep);
// A number written in a table text, read the way the records read numbers (unreadable gives 0).
std::int32_t toInt(std::string_view text);
// "id,count" read as a pair; false when the piece has no ",".
bool readPair(std::string_view piece, ItemCount& out);

}  // namespace tabletext
