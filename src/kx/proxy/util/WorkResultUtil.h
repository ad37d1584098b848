#pragma once
// The result messages shown to the player.

#include <cstdint>

#include "kx/proxy/VOList.h"
#include "kx/proxy/util/ModelClock.h"
#include "kx/proxy/vo/ResultVO.h"

class WorkResultUtil {
 public:
  static constexpr std::size_t MAX_SHOWN = 20;

  // A new list of the results due on the server clock (`serverMs`), latest first (equal times
  // keep their order), at most MAX_SHOWN. The input is not changed.
  static VOList<ResultVO> getResultArr(const VOList<ResultVO>& results, std::int64_t serverMs);
  static VOList<ResultVO> getResultArr(const VOList<ResultVO>& results) {
    return getResultArr(results, ModelClock::serverMs());
  }
};
