#pragma once
// A loop on a manual clock with its tween engine, installed as the application's for as long
// as it lives, so fades, countdowns and settling lists run only when the test advances time.

#include <cstdint>

#include "runtime/core/EventLoop.h"
#include "runtime/kit/Tweens.h"

namespace kxtest {

class ManualTime {
 public:
  ManualTime();
  ~ManualTime();
  ManualTime(const ManualTime&) = delete;
  ManualTime& operator=(const ManualTime&) = delete;

  void wait(std::int64_t ms) { loop.advance(clock, ms); }

  rt::ManualClock clock;
  rt::EventLoop loop{clock};
  rt::Tweens tweens{loop};
};

}  // namespace kxtest
