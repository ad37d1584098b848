#pragma once
// A display object that can take the pointer and the keyboard focus.

#include "runtime/display/DisplayObject.h"

namespace rt {

class InteractiveObject : public DisplayObject {
 public:
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }

 protected:
  PointerHit hitLocal(Point local) override;

 private:
  bool mouseEnabled_ = true;
};

}  // namespace rt
