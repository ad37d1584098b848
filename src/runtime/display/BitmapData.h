#pragma once
// Pixels of a picture: a premultiplied ARGB image, shared by the bitmaps that show it.

#include <cstdint>
#include <memory>
#include <span>

#include "runtime/display/CairoPtr.h"

namespace rt {

class BitmapData {
 public:
  // A picture filled with one colour (0xAARRGGBB, not premultiplied).
  BitmapData(int width, int height, std::uint32_t argb = 0);
  // Decodes PNG or JPEG bytes; null when they are no picture.
  static std::shared_ptr<BitmapData> fromBytes(std::span<const std::uint8_t> bytes);

  int width() const { return width_; }
  int height() const { return height_; }
  // 0xAARRGGBB, not premultiplied; 0 outside the picture.
  std::uint32_t getPixel32(int x, int y) const;
  cairo_surface_t* surface() const { return surface_.get(); }

 private:
  explicit BitmapData(SurfacePtr surface);
  SurfacePtr surface_;
  int width_;
  int height_;
};

}  // namespace rt
