/*
 * Computes local coordinates on request from the stored stage point, so they follow the current
 * target during dispatch.
 */
#include "runtime/display/MouseEvent.h"

#include "runtime/display/DisplayObject.h"

namespace rt {

namespace {
Point local(const MouseEvent& e) {
  auto* d = dynamic_cast<DisplayObject*>(e.currentTarget() ? e.currentTarget() : e.target());
  // Without a display object there is no local space, so stage coordinates are returned.
  if (!d) return {e.stageX(), e.stageY()};
  return d->globalToLocal({e.stageX(), e.stageY()});
}
}  // namespace

double MouseEvent::localX() const { return local(*this).x; }
double MouseEvent::localY() const { return local(*this).y; }

}  // namespace rt
