#pragma once
// Talent scout rules; working state on the server clock (`serverMs`, milliseconds). A scout
// without an end time is idle.

#include <cstdint>
#include <memory>
#include <string>

#include "kx/proxy/util/ModelClock.h"
#include "kx/proxy/vo/SearcherVO.h"

class SearcherUtil {
 public:
  static int getStatus(const SearcherVO& searcher, std::int64_t serverMs);
  static std::string getStatusName(const SearcherVO& searcher, std::int64_t serverMs);
  static int getStatus(const SearcherVO& s) { return getStatus(s, ModelClock::serverMs()); }
  static std::string getStatusName(const SearcherVO& s) { return getStatusName(s, ModelClock::serverMs()); }

  // The scout with the larger sum of talents; `b` on equal sums, so walking a list with the
  // candidate first and the best so far second keeps the earliest of equals. A null argument
  // gives the other.
  static const std::shared_ptr<SearcherVO>& top(const std::shared_ptr<SearcherVO>& a,
                                                const std::shared_ptr<SearcherVO>& b);

  // 0 for a scout not yet recruited.
  static int getSearcherProficiency(const SearcherVO& searcher);
};
