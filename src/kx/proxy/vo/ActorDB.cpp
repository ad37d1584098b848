/*
 * Unpacks the two text columns into lists on every call; like entries that readPair refuses are
 * left out, and so are empty talent pieces.
 */
#include "kx/proxy/vo/ActorDB.h"

std::vector<ItemCount> ActorDB::likeList() const {
  std::vector<ItemCount> out;
  for (std::string_view piece : tabletext::split(like, ';')) {
    ItemCount entry;
    if (tabletext::readPair(piece, entry)) out.push_back(entry);
  }
  return out;
}

std::vector<std::int32_t> ActorDB::talentList() const {
  std::vector<std::int32_t> out;
  for (std::string_view piece : tabletext::split(talent, ','))
    if (!piece.empty()) out.push_back(tabletext::toInt(piece));
  return out;
}
