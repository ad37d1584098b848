/*
 * Reads the standard steady and system clocks, cut to whole milliseconds. Their origins differ, so
 * a time from one must not be compared with the other's.
 */
#include "runtime/core/Clock.h"

#include <chrono>

namespace rt {

std::int64_t SystemClock::monotonicMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::wallMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

SystemClock& SystemClock::instance() {
  static SystemClock clock;
  return clock;
}

}  // namespace rt
