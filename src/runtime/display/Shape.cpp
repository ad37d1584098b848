/*
 * Invalidates the shape when its graphics change and hit-tests the graphics or their bounds.
 */
#include "runtime/display/Shape.h"

namespace rt {

Shape::Shape() {
  graphics_.setChangeHook([this] { invalidate(); });
}

bool Shape::hitContent(Point local, bool shapeFlag) const {
  return shapeFlag ? graphics_.hit(local) : graphics_.bounds().contains(local);
}

}  // namespace rt
