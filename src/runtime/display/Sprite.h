#pragma once
// A container with its own vector graphics, drawn below its children.

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"

namespace rt {

class Sprite : public DisplayObjectContainer {
 public:
  Sprite();
  Graphics& graphics() { return graphics_; }
  const Graphics& graphics() const { return graphics_; }

  // With buttonMode the pointer becomes a hand over the sprite (when useHandCursor).
  bool buttonMode() const { return buttonMode_; }
  void setButtonMode(bool v) { buttonMode_ = v; }
  bool useHandCursor() const { return useHandCursor_; }
  void setUseHandCursor(bool v) { useHandCursor_ = v; }

  Rect contentBounds() const override { return graphics_.bounds(); }
  void drawContent(cairo_t* cr) const override { graphics_.draw(cr); }
  bool hitContent(Point local, bool shapeFlag) const override;

 private:
  Graphics graphics_;
  bool buttonMode_ = false;
  bool useHandCursor_ = true;
};

}  // namespace rt
