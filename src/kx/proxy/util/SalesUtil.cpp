/*
 * Puts shared pointers from both lists into one result, which keeps those records alive; null
 * entries are passed over.
 */
#include "kx/proxy/util/SalesUtil.h"

#include "kx/proxy/UserProxy.h"

std::vector<rt::Any> SalesUtil::ended(const UserProxy& user, double nowSeconds) {
  std::vector<rt::Any> out;
  for (const auto& show : user.playbroadcastList)
    if (show && show->event_time < nowSeconds) out.emplace_back(show);
  for (const auto& sale : user.playerSellList)
    if (sale && sale->event_time < nowSeconds) out.emplace_back(sale);
  return out;
}
