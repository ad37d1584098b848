#pragma once
// The stage size the office layers fit themselves to: the stage a RESIZE carries, else the
// stage the view is on, else the screen measured at start-up.

#include "runtime/core/Any.h"
#include "runtime/display/DisplayObject.h"

namespace LayerStage {
rt::Rect size(const rt::Any& body, const rt::DisplayObject* view);
}
