#include "support/ManualTime.h"

#include "kx/util/TweenUtil.h"

namespace kxtest {

namespace {

// Installed when a test's own go, so nothing is left pointing at them.
rt::EventLoop& idleLoop() {
  static rt::EventLoop l;
  return l;
}
rt::Tweens& idleTweens() {
  static rt::Tweens t(idleLoop());
  return t;
}

}  // namespace

ManualTime::ManualTime() { TweenUtil::install(loop, tweens); }

ManualTime::~ManualTime() { TweenUtil::install(idleLoop(), idleTweens()); }

}  // namespace kxtest
