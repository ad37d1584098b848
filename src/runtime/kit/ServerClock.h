#pragma once
// The server's time: set from the seconds a reply carries, then advancing from that moment
// on the monotonic clock, so a change of the device's date does not move it. Until the first
// reply it reads the device's wall clock.

#include <cstdint>

#include "runtime/core/Clock.h"
#include "runtime/core/Value.h"

namespace rt {

class ServerClock {
 public:
  explicit ServerClock(const Clock& clock = SystemClock::instance()) : clock_(&clock) {}

  void setSeconds(double seconds);
  void setMs(double ms);
  bool isSet() const { return set_; }

  double ms() const;
  double seconds() const { return ms() / 1000.0; }
  Date date() const { return Date{ms()}; }

 private:
  const Clock* clock_;
  bool set_ = false;
  double baseMs_ = 0;
  std::int64_t baseMono_ = 0;
};

}  // namespace rt
