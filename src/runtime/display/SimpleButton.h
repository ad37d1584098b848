#pragma once
// A button of four states: up, over and down are shown as the pointer moves over it and
// presses it; the hit state (the up state when there is none) is where it takes the pointer.

#include <vector>

#include "runtime/display/InteractiveObject.h"

namespace rt {

class SimpleButton : public InteractiveObject {
 public:
  SimpleButton(DisplayObjectPtr up = nullptr, DisplayObjectPtr over = nullptr, DisplayObjectPtr down = nullptr,
               DisplayObjectPtr hit = nullptr);
  ~SimpleButton() override;

  const DisplayObjectPtr& upState() const { return up_; }
  const DisplayObjectPtr& overState() const { return over_; }
  const DisplayObjectPtr& downState() const { return down_; }
  const DisplayObjectPtr& hitTestState() const { return hit_; }
  void setUpState(DisplayObjectPtr s);
  void setOverState(DisplayObjectPtr s);
  void setDownState(DisplayObjectPtr s);
  void setHitTestState(DisplayObjectPtr s);
  // The state being shown.
  const DisplayObjectPtr& currentState() const { return shown_; }

  bool useHandCursor() const { return useHandCursor_; }
  void setUseHandCursor(bool v) { useHandCursor_ = v; }

  std::span<const DisplayObjectPtr> renderChildren() const override;

 protected:
  PointerHit hitLocal(Point local) override;

 private:
  enum class Look { Up, Over, Down };
  void setState(DisplayObjectPtr& slot, DisplayObjectPtr s);
  void show(Look look);
  void release(const DisplayObjectPtr& s);
  const DisplayObjectPtr& stateFor(Look look) const;

  DisplayObjectPtr up_, over_, down_, hit_, shown_;
  Look look_ = Look::Up;
  bool useHandCursor_ = true;
};

}  // namespace rt
