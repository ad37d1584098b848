#pragma once
// A 4x5 colour matrix over non-premultiplied RGBA, rows red, green, blue, alpha; the fifth
// column is an offset in 0..255 units.

#include <array>

#include "runtime/display/BitmapFilter.h"

namespace rt {

class ColorMatrixFilter : public BitmapFilter {
 public:
  explicit ColorMatrixFilter(const std::array<double, 20>& matrix) : m_(matrix) {}
  const std::array<double, 20>& matrix() const { return m_; }
  void apply(cairo_surface_t* image, double scale) const override;

 private:
  std::array<double, 20> m_;
};

}  // namespace rt
