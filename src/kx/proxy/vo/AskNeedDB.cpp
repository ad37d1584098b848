/*
 * Turns the cost text into item counts, leaving out entries that readPair refuses.
 */
#include "kx/proxy/vo/AskNeedDB.h"

std::vector<ItemCount> AskNeedDB::needList() const {
  std::vector<ItemCount> out;
  std::vector<std::string_view> pieces = tabletext::split(need, ';');
  // pop_back on an empty vector is undefined, hence the test.
  if (!pieces.empty()) pieces.pop_back();  // every entry is followed by ";"
  for (std::string_view piece : pieces) {
    ItemCount entry;
    if (tabletext::readPair(piece, entry)) out.push_back(entry);
  }
  return out;
}
