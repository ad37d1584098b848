#pragma once
// The pub's rules: which epic actors the player can still look for, the candidates of one
// stage in one city, the items an inquiry needs and the place it reveals.

#include <cstdint>
#include <string>
#include <vector>

#include "kx/proxy/VOList.h"
#include "kx/proxy/util/TableRows.h"
#include "kx/proxy/vo/ActorDB.h"
#include "kx/proxy/vo/ActorVO.h"
#include "kx/proxy/vo/CityDB.h"
#include "kx/proxy/vo/ItemDB.h"
#include "kx/proxy/vo/ItemVO.h"
#include "kx/proxy/vo/StreetDB.h"

class PubUtil {
 public:
  // The table rows of `ids` in their order, without ids that have no row and actors the
  // player already has.
  template <class ActorTable>
  static std::vector<ActorDB> epicList(const std::vector<std::int32_t>& ids, const ActorTable& actors,
                                       const VOList<ActorVO>& owned) {
    std::vector<ActorDB> out;
    for (std::int32_t id : ids) {
      const ActorDB* row = tablerows::findKeyed(actors, &ActorDB::actor_id, id);
      if (row && !owns(owned, id)) out.push_back(*row);
    }
    return out;
  }

  // The epic actors of `stage` whose street lies in `cityId`, highest growth first, equals in
  // the list's order.
  template <class StreetTable>
  static std::vector<ActorDB> candidates(const std::vector<ActorDB>& list, int stage, int cityId,
                                         const StreetTable& streets) {
    std::vector<ActorDB> out;
    for (const ActorDB& a : list) {
      if (a.actor_stage != stage) continue;
      const StreetDB* street = tablerows::findKeyed(streets, &StreetDB::street_id, a.street_id);
      if (street && street->city_id == cityId) out.push_back(a);
    }
    sortByGrowth(out);
    return out;
  }

  struct Need {
    std::int32_t itemId = 0;
    std::int32_t quantity = 0;
    std::string name;
  };
  // The pairs of an `ask_need` text ("id,quantity;" each; what follows the last ";" is none),
  // each with its item's name ("" without an item row).
  template <class ItemTable>
  static std::vector<Need> needs(const std::string& text, const ItemTable& items) {
    std::vector<Need> out = needs(text);
    for (Need& n : out)
      if (const ItemDB* item = tablerows::findKeyed(items, &ItemDB::item_id, n.itemId)) n.name = item->item_name;
    return out;
  }
  static std::vector<Need> needs(const std::string& text);
  // One bag entry of the item holds at least the quantity (entries are not added together).
  static bool held(const VOList<ItemVO>& bag, const Need& need);

  // "city-street-placeText" of the actor's street; "" when the street has no row.
  template <class StreetTable, class CityTable>
  static std::string place(const ActorDB& actor, const StreetTable& streets, const CityTable& cities,
                           const std::string& placeText) {
    const StreetDB* street = tablerows::findKeyed(streets, &StreetDB::street_id, actor.street_id);
    if (!street) return "";
    const CityDB* city = tablerows::findKeyed(cities, &CityDB::city_id, street->city_id);
    return (city ? city->city_name : std::string()) + "-" + street->street_name + "-" + placeText;
  }

  // The sheet's record of a candidate not yet owned.
  static ActorVO toActorVO(const ActorDB& row);

 private:
  static bool owns(const VOList<ActorVO>& owned, std::int32_t actorId);
  static void sortByGrowth(std::vector<ActorDB>& list);
};
