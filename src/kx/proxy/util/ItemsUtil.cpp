/*
 * While no table store is set, the table is empty and the result null.
 */
#include "kx/proxy/util/ItemsUtil.h"

#include "kx/proxy/util/ModelTables.h"

const ItemDB* ItemsUtil::getItems(const ItemVO& item) { return getItems(item, modeltables::table(&DBUtil::item)); }
