#pragma once
// Drawing that lies behind other art and lets the pointer through to whatever is below it:
// the dimming behind the dialog and the plates of floating messages, which must not change
// what a press reaches.

#include "runtime/display/Shape.h"

class Backdrop : public rt::Shape {
 public:
  bool hitContent(rt::Point, bool) const override { return false; }
};
