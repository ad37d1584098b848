#pragma once
// Director rules. Working state reads the server clock (`serverMs`, milliseconds); unlike an
// actor, a director marked working without an end time stays working.

#include <algorithm>
#include <cstdint>

#include "kx/proxy/util/ModelClock.h"
#include "kx/proxy/vo/DirectorVO.h"

class DirectoryUtil {
 public:
  static int getStatus(const DirectorVO& director, std::int64_t serverMs);
  static int getStatus(const DirectorVO& director) { return getStatus(director, ModelClock::serverMs()); }

  // Stars of a director, scenarist or scout: the largest talent / 10, rounded up.
  template <class R>
  static int getStar(const R& record) {
    return starOfTalent(std::max({record.talent1, record.talent2, record.talent3, record.talent4}));
  }
  static int starOfTalent(int largestTalent);

  // 0 for a director not yet recruited.
  static int getDirectoryProficiency(const DirectorVO& director);
};
