#pragma once
// The application's event loop and tween engine, for code that runs later or moves views
// (screens fading in, messages rising, drag lists settling). The program installs its own at
// start-up; scenario runs and tests install ones on a manual clock.

#include <memory>

namespace rt {
class EventLoop;
class Tweens;
}  // namespace rt

class TweenUtil {
 public:
  // Neither is owned; both must outlive their use. Installing again replaces them.
  static void install(rt::EventLoop& loop, rt::Tweens& tweens);
  // Without an install, a loop on the system clock and its tween engine, made on first use.
  static rt::EventLoop& loop();
  static rt::Tweens& tweens();

 private:
  static rt::EventLoop* loop_;
  static rt::Tweens* tweens_;
};
