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

namespace {

// Runs the callback itself rather than a copy, so one that keeps state keeps it from tick to
// tick. It is held aside while it runs, since it may replace itself or destroy the timer.
void runInPlace(std::function<void()>& slot, const std::weak_ptr<char>& alive) {
  std::function<void()> f = std::move(slot);
  slot = nullptr;
  f();
  if (!alive.expired() && !slot) slot = std::move(f);
}

}  // namespace

void Timer::tick() {
  std::weak_ptr<char> alive = life_;
  ++count_;
  const bool last = repeat_ > 0 && count_ >= repeat_;
  if (last) stop();
  if (onTimer) {
    runInPlace(onTimer, alive);
    if (alive.expired()) return;
  }
  if (last && onComplete) runInPlace(onComplete, alive);
}

}  // namespace rt
