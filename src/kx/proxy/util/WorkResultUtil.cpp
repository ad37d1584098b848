/*
 * Keeps the results whose time has come, sorts them, and only then cuts the list, so the cut drops
 * the oldest ones.
 */
#include "kx/proxy/util/WorkResultUtil.h"

#include <algorithm>

VOList<ResultVO> WorkResultUtil::getResultArr(const VOList<ResultVO>& results, std::int64_t serverMs) {
  // Rounds down before the epoch too: -1 ms gives -(1000 / 1000) = -1, where plain division would
  // give 0.
  const std::int64_t nowSec = serverMs >= 0 ? serverMs / 1000 : -((-serverMs + 999) / 1000);
  VOList<ResultVO> due;
  due.reserve(results.size());
  for (const auto& r : results)
    if (r->event_time <= nowSec) due.push_back(r);
  const auto later = [](const std::shared_ptr<ResultVO>& a, const std::shared_ptr<ResultVO>& b) {
    return a->event_time > b->event_time;
  };
  std::stable_sort(due.begin(), due.end(), later);
  if (due.size() > MAX_SHOWN) due.resize(MAX_SHOWN);
  return due;
}
