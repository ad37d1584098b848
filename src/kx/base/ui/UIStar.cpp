/*
 * Clamps only the frame shown: 0 stops at frame 1 by default, while value_ keeps the number given.
 */
#include "kx/base/ui/UIStar.h"

#include <algorithm>

#include "runtime/display/MovieClip.h"

void UIStar::setViewComponent(rt::Any view) {
  KXMediator::setViewComponent(std::move(view));
  if (content()) setValue(0);
}

void UIStar::setValue(int v) {
  value_ = v;
  if (auto m = moviceClip()) {
    m->setVisible(true);
    m->gotoAndStop(std::max(min, std::min(v, max)));
  }
}
