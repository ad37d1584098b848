/*
 * Detaches the view from its parent, if any, then empties it.
 */
#include "kx/base/StateBase.h"

void StateBase::destory() {
  if (auto* p = parent()) p->removeChild(this);
  removeChildren();
}
