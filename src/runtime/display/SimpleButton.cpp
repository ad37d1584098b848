/*
 * Shows one of three state objects as pointer events reach the button, and tests hits against a
 * fourth. The listeners call show, which picks an object through stateFor and hands the stage over
 * from the old one. The setters go through setState, which makes the button the owner of what its
 * slots hold.
 */
#include "runtime/display/SimpleButton.h"

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MouseEvent.h"

namespace rt {

SimpleButton::SimpleButton(DisplayObjectPtr up, DisplayObjectPtr over, DisplayObjectPtr down, DisplayObjectPtr hit) {
  setState(up_, std::move(up));
  setState(over_, std::move(over));
  setState(down_, std::move(down));
  setState(hit_, std::move(hit));
  // Entering with the mouse button already held shows the down state at once.
  addEventListener(MouseEvent::ROLL_OVER,
                   [this](Event& e) { show(static_cast<MouseEvent&>(e).buttonDown() ? Look::Down : Look::Over); });
  addEventListener(MouseEvent::ROLL_OUT, [this](Event&) { show(Look::Up); });
  addEventListener(MouseEvent::MOUSE_DOWN, [this](Event&) { show(Look::Down); });
  addEventListener(MouseEvent::MOUSE_UP, [this](Event&) { show(Look::Over); });
}

SimpleButton::~SimpleButton() {
  // State objects are shared and may outlive the button, so those it still owns must be detached
  // from it.
  for (auto* s : {&up_, &over_, &down_, &hit_}) {
    if (*s && (*s)->owner() == this) {
      (*s)->detach();
      (*s)->forgetStage();
    }
  }
}

void SimpleButton::setUpState(DisplayObjectPtr s) { setState(up_, std::move(s)); }
void SimpleButton::setOverState(DisplayObjectPtr s) { setState(over_, std::move(s)); }
void SimpleButton::setDownState(DisplayObjectPtr s) { setState(down_, std::move(s)); }
void SimpleButton::setHitTestState(DisplayObjectPtr s) { setState(hit_, std::move(s)); }

void SimpleButton::release(const DisplayObjectPtr& s) {
  // One object may fill several slots, so it is detached once no slot holds it.
  if (!s || s == up_ || s == over_ || s == down_ || s == hit_) return;
  if (s->owner() == this) s->detach();
}

void SimpleButton::setState(DisplayObjectPtr& slot, DisplayObjectPtr s) {
  DisplayObjectPtr old = std::move(slot);
  slot = std::move(s);
  // Runs after the slot is refilled, so setting the same object again does not detach it.
  release(old);
  if (slot && slot->owner() != this) {
    // An object placed elsewhere in the display tree leaves its parent before the button takes it.
    if (auto* p = slot->parent()) p->removeChild(slot.get());
    slot->attach(this, nullptr);
  }
  // The new object may be the one to show now, directly or as a fallback.
  show(look_);
}

const DisplayObjectPtr& SimpleButton::stateFor(Look look) const {
  switch (look) {
    case Look::Over:
      return over_ ? over_ : up_;
    case Look::Down:
      return down_ ? down_ : (over_ ? over_ : up_);
    case Look::Up:
      break;
  }
  return up_;
}

void SimpleButton::show(Look look) {
  look_ = look;
  const DisplayObjectPtr& next = stateFor(look);
  if (next == shown_) return;
  // Keeps the old object alive until it has been told that it left the stage.
  DisplayObjectPtr old = shown_;
  shown_ = next;
  if (old && stage()) old->propagateStage(nullptr);
  if (shown_ && stage()) shown_->propagateStage(stage());
  invalidateTree();
}

std::span<const DisplayObjectPtr> SimpleButton::renderChildren() const {
  if (!shown_) return {};
  return {&shown_, 1};
}

DisplayObject::PointerHit SimpleButton::hitLocal(Point local) {
  const DisplayObjectPtr& area = hit_ ? hit_ : up_;
  if (!area) return {};
  // hitTestPoint is given global coordinates. A disabled button still reports the hit, but without
  // a target.
  Point g = localToGlobal(local);
  bool hit = area->hitTestPoint(g.x, g.y, true);
  return {hit, hit && mouseEnabled() ? this : nullptr};
}

}  // namespace rt
