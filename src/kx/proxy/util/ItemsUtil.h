#pragma once
// Item rules.

#include "kx/proxy/util/TableRows.h"
#include "kx/proxy/vo/ItemDB.h"
#include "kx/proxy/vo/ItemVO.h"

class ItemsUtil {
 public:
  // The table row of an owned item (table item), or null.
  template <class Table>
  static const ItemDB* getItems(const ItemVO& item, const Table& items) {
    return tablerows::findKeyed(items, &ItemDB::item_id, item.item_id);
  }
  static const ItemDB* getItems(const ItemVO& item);  // over the table store's item table
};
