#pragma once
// The two clocks the rules read when the caller passes no time: the server clock
// (AppUtil::severTime) for countdowns, stamina, results, the calendar and the staff's working
// state; the device clock for department levels and the actors' working state. A host or a
// test can put a manual clock in place of the device's.

#include <cstdint>

#include "runtime/core/Clock.h"

class ModelClock {
 public:
  static const rt::Clock& device();
  // Null restores the system clock.
  static void setDevice(const rt::Clock* clock);

  static std::int64_t deviceMs();
  static std::int64_t serverMs();
};
