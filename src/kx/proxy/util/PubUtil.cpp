/*
 * Holds the parts of the pub rules that need no table: parsing an inquiry's needs, testing the
 * bag, copying a table row into an actor record, and the ownership and growth helpers behind the
 * header's epicList and candidates. Needs leave here without names; the header's overload fills
 * those in from the item table.
 */
#include "kx/proxy/util/PubUtil.h"

#include <algorithm>

#include "kx/proxy/vo/TableText.h"

std::vector<PubUtil::Need> PubUtil::needs(const std::string& text) {
  std::vector<Need> out;
  std::vector<std::string_view> pieces = tabletext::split(text, ';');
  // A closing ";" is required for a pair to count: "5,2;7,1" gives only the need for item 5.
  if (!pieces.empty()) pieces.pop_back();
  for (std::string_view piece : pieces) {
    ItemCount pair;
    if (tabletext::readPair(piece, pair)) out.push_back({pair.item_id, pair.count, {}});
  }
  return out;
}

bool PubUtil::held(const VOList<ItemVO>& bag, const Need& need) {
  return std::any_of(bag.begin(), bag.end(), [&](const auto& item) {
    return item && item->item_id == need.itemId && item->quantity >= need.quantity;
  });
}

ActorVO PubUtil::toActorVO(const ActorDB& row) {
  ActorVO a;
  a.actor_id = row.actor_id;
  a.head_id = row.head_id;
  a.actor_name = row.actor_name;
  a.stage_name = row.stage_name;
  a.origin_id = row.origin_id;
  a.constellation_id = row.constellation_id;
  a.birthday = row.birthday;
  a.sex = row.sex;
  a.growth = row.growth;
  a.talent1 = row.talent1;
  a.talent2 = row.talent2;
  a.talent3 = row.talent3;
  a.talent4 = row.talent4;
  a.talent = row.talent;
  // The row's completions become the base values, which FilmUtil compares when it picks an actor.
  // Fields not assigned in this method keep the defaults of ActorVO.
  a.completion1_init = row.completion1;
  a.completion2_init = row.completion2;
  a.completion3_init = row.completion3;
  a.completion4_init = row.completion4;
  return a;
}

bool PubUtil::owns(const VOList<ActorVO>& owned, std::int32_t actorId) {
  return std::any_of(owned.begin(), owned.end(), [actorId](const auto& a) { return a && a->actor_id == actorId; });
}

void PubUtil::sortByGrowth(std::vector<ActorDB>& list) {
  std::stable_sort(list.begin(), list.end(), [](const ActorDB& a, const ActorDB& b) { return a.growth > b.growth; });
}
