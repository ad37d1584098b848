/*
 * Flattens the wheel's content text into one prize list: "1;3,2;7,1|2;12,15" gives 3x2, 7x1 and
 * 12x15, with the group borders lost.
 */
#include "kx/proxy/vo/GamblingDB.h"

std::vector<ItemCount> GamblingDB::prizeList() const {
  std::vector<ItemCount> out;
  for (std::string_view group : tabletext::split(content, '|')) {
    const std::vector<std::string_view> fields = tabletext::split(group, ';');
    for (std::size_t i = 1; i < fields.size(); ++i) {
      ItemCount prize;
      if (tabletext::readPair(fields[i], prize)) out.push_back(prize);
    }
  }
  return out;
}
