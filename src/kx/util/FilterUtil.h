#pragma once
// The display filters the screens share.

#include "runtime/display/DisplayObject.h"

class FilterUtil {
 public:
  // Grey: the look of a disabled view and of things the player lacks.
  static const rt::FilterList& LOCK();
  // Yellow glow: the chosen button of a group.
  static const rt::FilterList& MOUSE_DOWN();
};
