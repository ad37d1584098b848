#pragma once
// A repeating timer on the event loop, in the manner of a Flash Timer: a delay, a repeat count
// (0 repeats until stopped), start, stop, reset and a running flag. onTimer runs at every tick;
// onComplete after the last tick of a counted run. Either may stop, reset, restart or even
// destroy the timer.

#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/core/EventLoop.h"

namespace rt {

class Timer {
 public:
  Timer(EventLoop& loop, std::int64_t delayMs, int repeatCount = 0);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer();

  std::function<void()> onTimer;
  std::function<void()> onComplete;

  // Starting a running timer does nothing; a stopped one goes on counting from currentCount,
  // and one that ran its repeat count needs reset() first.
  void start();
  void stop();
  // Stops and sets currentCount to 0.
  void reset();
  bool running() const { return id_ != 0; }
  int currentCount() const { return count_; }
  std::int64_t delay() const { return delayMs_; }
  // Takes effect at once on a running timer, which starts a fresh interval.
  void setDelay(std::int64_t ms);
  int repeatCount() const { return repeat_; }
  void setRepeatCount(int n) { repeat_ = n; }

 private:
  void tick();

  EventLoop& loop_;
  std::int64_t delayMs_;
  int repeat_;
  int count_ = 0;
  TimerId id_ = 0;
  std::shared_ptr<char> life_ = std::make_shared<char>();
};

}  // namespace rt
