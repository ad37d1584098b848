/*
 * Makes this object the target of a successful base hit test while its mouse input is enabled.
 */
#include "runtime/display/InteractiveObject.h"

namespace rt {

DisplayObject::PointerHit InteractiveObject::hitLocal(Point local) {
  PointerHit h = DisplayObject::hitLocal(local);
  if (h.hit && mouseEnabled_) h.target = this;
  return h;
}

}  // namespace rt
