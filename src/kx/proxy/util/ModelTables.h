#pragma once
// The static tables that rules read when the caller passes none: the table store's, or an
// empty table while no store is set.

#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"

namespace modeltables {

template <class T>
const DBMap<T>& table(const DBMap<T>& (DBUtil::*get)()) {
  static const DBMap<T> none;
  return AppUtil::db ? ((*AppUtil::db).*get)() : none;
}

}  // namespace modeltables
