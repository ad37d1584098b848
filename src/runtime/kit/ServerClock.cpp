/*
 * Stores a given time beside the monotonic reading of that moment and adds the time elapsed since.
 */
#include "runtime/kit/ServerClock.h"

namespace rt {

void ServerClock::setSeconds(double seconds) { setMs(seconds * 1000.0); }

void ServerClock::setMs(double ms) {
  set_ = true;
  baseMs_ = ms;
  baseMono_ = clock_->monotonicMs();
}

double ServerClock::ms() const {
  if (!set_) return double(clock_->wallMs());
  // A base of 5000 set at monotonic 200 reads 5300 at monotonic 500.
  return baseMs_ + double(clock_->monotonicMs() - baseMono_);
}

}  // namespace rt
