/*
 * Reads the time from a replaceable device clock or from the server time kept in AppUtil.
 */
#include "kx/proxy/util/ModelClock.h"

#include <cmath>

#include "kx/util/AppUtil.h"

namespace {
// Not owned here; a clock put in place must outlive its use.
const rt::Clock* deviceClock = nullptr;
}

const rt::Clock& ModelClock::device() { return deviceClock ? *deviceClock : rt::SystemClock::instance(); }

void ModelClock::setDevice(const rt::Clock* clock) { deviceClock = clock; }

std::int64_t ModelClock::deviceMs() { return device().wallMs(); }

std::int64_t ModelClock::serverMs() {
  const double ms = AppUtil::severTime.ms();
  // Converting a NaN, infinite or out-of-range double to an integer is undefined, so such times
  // read as 0.
  if (!std::isfinite(ms) || std::fabs(ms) > 9.0e15) return 0;
  return static_cast<std::int64_t>(std::floor(ms));
}
