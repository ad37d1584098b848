#pragma once
// The tween engine: moves numeric properties from their current values to targets over a
// duration, after an optional delay, on the event loop's clock. A property is any pair of
// getter and setter, so views, positions and alphas all tween the same way.
//
//   tweens.start({.target = &view, .durationMs = 1000, .delayMs = 3000, .ease = rt::Ease::CubicInOut,
//                 .props = {{[&] { return view.y(); }, [&](double v) { view.setY(v); }, 50}},
//                 .onComplete = [&] { ... }});
//
// Start values are read when the delay ends. The engine ticks every frame while any tween
// runs and sets no timer when none does, so an idle client sleeps. Advancing a ManualClock
// through EventLoop::advance moves tweens.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "runtime/core/EventLoop.h"
#include "runtime/kit/Ease.h"

namespace rt {

using TweenId = std::uint64_t;

struct TweenProp {
  std::function<double()> get;
  std::function<void(double)> set;
  double to = 0;
};

struct TweenSpec {
  const void* target = nullptr;  // only a key for killTweensOf; never dereferenced
  std::int64_t durationMs = 0;
  std::int64_t delayMs = 0;
  Ease ease = Ease::Linear;
  std::vector<TweenProp> props;
  std::function<void()> onComplete;
};

class Tweens {
 public:
  explicit Tweens(EventLoop& loop, std::int64_t frameMs = 16);
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;
  ~Tweens();

  TweenId start(TweenSpec spec);
  // Stops where it is, without the completion callback. Returns whether it was running.
  bool cancel(TweenId id);
  // Cancels every tween of the target.
  void killTweensOf(const void* target);
  bool isActive(TweenId id) const { return tweens_.count(id) > 0; }
  std::size_t activeCount() const { return tweens_.size(); }

 private:
  struct Tween {
    TweenSpec spec;
    std::int64_t begin;  // the end of the delay, on the loop's clock
    bool started = false;
    std::vector<double> from;
  };
  void tick();

  EventLoop& loop_;
  std::int64_t frameMs_;
  TimerId timer_ = 0;
  std::map<TweenId, Tween> tweens_;  // in start order
  TweenId nextId_ = 1;
};

}  // namespace rt
