/*
 * Invalidates the sprite when its graphics change and hit-tests them, by shape or bounds.
 */
#include "runtime/display/Sprite.h"

namespace rt {

Sprite::Sprite() {
  graphics_.setChangeHook([this] { invalidate(); });
}

bool Sprite::hitContent(Point local, bool shapeFlag) const {
  return shapeFlag ? graphics_.hit(local) : graphics_.bounds().contains(local);
}

}  // namespace rt
