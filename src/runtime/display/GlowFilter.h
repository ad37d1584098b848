#pragma once
// A glow of one colour around the object (outer) or inside its edges (inner): the
// object's alpha, blurred, multiplied by strength, coloured. Knockout leaves only the glow.

#include <cstdint>

#include "runtime/display/BitmapFilter.h"

namespace rt {

struct GlowOptions {
  std::uint32_t color = 0xFF0000;
  double alpha = 1;
  double blurX = 6;
  double blurY = 6;
  double strength = 2;
  int quality = 1;  // blur passes
  bool inner = false;
  bool knockout = false;
};

class GlowFilter : public BitmapFilter {
 public:
  explicit GlowFilter(const GlowOptions& options = {}) : o_(options) {}
  const GlowOptions& options() const { return o_; }
  double padding() const override;
  void apply(cairo_surface_t* image, double scale) const override;

 private:
  GlowOptions o_;
};

}  // namespace rt
