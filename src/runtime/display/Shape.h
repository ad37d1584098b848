#pragma once
// A display object that only draws vector graphics; it takes no pointer input itself.

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace rt {

class Shape : public DisplayObject {
 public:
  Shape();
  Graphics& graphics() { return graphics_; }
  const Graphics& graphics() const { return graphics_; }

  Rect contentBounds() const override { return graphics_.bounds(); }
  void drawContent(cairo_t* cr) const override { graphics_.draw(cr); }
  bool hitContent(Point local, bool shapeFlag) const override;

 private:
  Graphics graphics_;
};

}  // namespace rt
