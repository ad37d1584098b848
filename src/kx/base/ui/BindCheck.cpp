/*
 * Decides what becomes of a bind entry without a child: a handler, when set, takes the miss alone;
 * otherwise the mode throws or logs it. Both settings are static, so a change affects every later
 * report from any owner.
 */
#include "kx/base/ui/BindCheck.h"

#include "kx/util/AppUtil.h"

std::string BindMiss::text() const {
  return owner + " (\"" + fileName + "\"): the package has no child \"" + control + "\" for its bound control";
}

BindCheck::Mode BindCheck::buildDefault() {
#ifdef KX_STRICT_BIND
  return Mode::Throw;
#else
  return Mode::Log;
#endif
}

BindCheck::Mode BindCheck::mode_ = BindCheck::buildDefault();
BindCheck::Handler BindCheck::handler_;

BindCheck::Mode BindCheck::mode() { return mode_; }

void BindCheck::setMode(Mode mode) { mode_ = mode; }

void BindCheck::setHandler(Handler handler) { handler_ = std::move(handler); }

void BindCheck::report(const BindMiss& miss) {
  if (handler_) {
    handler_(miss);
    return;
  }
  if (mode_ == Mode::Throw) throw BindError(miss);
  AppUtil::log("UI绑定：" + miss.text());
}
