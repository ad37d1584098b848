/*
 * Holds pointers to the current event loop and tween engine, creating a static fallback for
 * whichever is still unset when first asked for.
 */
#include "kx/util/TweenUtil.h"

#include "runtime/core/EventLoop.h"
#include "runtime/kit/Tweens.h"

rt::EventLoop* TweenUtil::loop_ = nullptr;
rt::Tweens* TweenUtil::tweens_ = nullptr;

void TweenUtil::install(rt::EventLoop& loop, rt::Tweens& tweens) {
  loop_ = &loop;
  tweens_ = &tweens;
}

rt::EventLoop& TweenUtil::loop() {
  if (!loop_) {
    static rt::EventLoop fallback;
    loop_ = &fallback;
  }
  return *loop_;
}

rt::Tweens& TweenUtil::tweens() {
  if (!tweens_) {
    // Bound to the loop that is current at this moment.
    static rt::Tweens fallback(loop());
    tweens_ = &fallback;
  }
  return *tweens_;
}
