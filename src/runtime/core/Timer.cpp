#include "runtime/core/Timer.h"

#include <algorithm>

namespace rt {

Timer::Timer(EventLoop& loop, std::int64_t delayMs, int repeatCount)
    : loop_(loop), delayMs_(std::max<std::int64_t>(delayMs, 1)), repeat_(repeatCount) {}

Timer::~Timer() { stop(); }

void Timer::start() {
  if (running() || (repeat_ > 0 && count_ >= repeat_)) return;
  id_ = loop_.setInterval(delayMs_, [this] { tick(); });
}

void Timer::stop() {
  if (id_) loop_.cancel(id_);
  id_ = 0;
}

void Timer::reset() {
  stop();
  count_ = 0;
}

void Timer::setDelay(std::int64_t ms) {
  delayMs_ = std::max<std::int64_t>(ms, 1);
  if (running()) {
    stop();
    start();
  }
}

void Timer::tick() {
  std::weak_ptr<char> alive = life_;
  ++count_;
  const bool last = repeat_ > 0 && count_ >= repeat_;
  if (last) stop();
  if (onTimer) {
    auto f = onTimer;  // the callback may replace onTimer or destroy the timer
    f();
    if (alive.expired()) return;
  }
  if (last && onComplete) {
    auto f = onComplete;
    f();
  }
}

}  // namespace rt
