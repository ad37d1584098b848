#pragma once
// What the store lists, apart from the screen: a tab's shelf, the two offers and a search over
// the item table, and the count a row's field holds.

#include <cstdint>
#include <string_view>
#include <vector>

#include "kx/proxy/vo/ItemDB.h"
#include "kx/util/DBTable.h"

class StoreRules {
 public:
  static constexpr std::size_t OFFERS = 2;

  // The sellable items of one type at their full price, by `order` and then by id.
  static std::vector<ItemDB> shelf(const DBMap<ItemDB>& items, int type);
  // The first two discounted items by id, whatever their type and whether the store sells them.
  static std::vector<ItemDB> offers(const DBMap<ItemDB>& items);
  // The sellable items of any type and price whose name holds the text without its surrounding
  // white space, by id; an empty text finds them all.
  static std::vector<ItemDB> search(const DBMap<ItemDB>& items, std::string_view text);
  // The count typed in a row as a whole number: its leading digits, 0 when there are none.
  static std::int64_t count(std::string_view typed);
};
