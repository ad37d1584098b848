#pragma once
// The company's ended cinema showings and shelf sales, as the openers of the sales results
// gather them: showings first, then sales, each in list order, every record the model's own.

#include <vector>

#include "runtime/core/Any.h"

class UserProxy;

class SalesUtil {
 public:
  // Records whose event_time lies strictly before `nowSeconds` (the server clock with its
  // fraction), each a std::shared_ptr<FilmBroadcastSellVO> or std::shared_ptr<FilmProduceSellVO>.
  static std::vector<rt::Any> ended(const UserProxy& user, double nowSeconds);
};
