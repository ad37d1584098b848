#pragma once
// Scenarist rules; working state on the server clock (`serverMs`, milliseconds), a missing end
// time counting as working, as for directors.

#include <cstdint>

#include "kx/proxy/util/ModelClock.h"
#include "kx/proxy/vo/ScenaristVO.h"

class ScenaristUtil {
 public:
  static int getStatus(const ScenaristVO& scenarist, std::int64_t serverMs);
  static int getStatus(const ScenaristVO& scenarist) { return getStatus(scenarist, ModelClock::serverMs()); }
  // 0 for a scenarist not yet recruited.
  static int getScenaristProficiency(const ScenaristVO& scenarist);
};
