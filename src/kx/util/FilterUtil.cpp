/*
 * Each filter list is a function-local static, built on the first call and then shared, so the
 * returned reference stays valid for later callers.
 */
#include "kx/util/FilterUtil.h"

#include "runtime/display/ColorMatrixFilter.h"
#include "runtime/display/GlowFilter.h"

// The three colour rows are identical, so red, green and blue get the same weighted sum; the
// weights add up to 1, so white stays white.
const rt::FilterList& FilterUtil::LOCK() {
  // Luminance weights; alpha kept, no offsets.
  static const rt::FilterList f{
      std::make_shared<rt::ColorMatrixFilter>(std::array<double, 20>{0.2225, 0.7169, 0.0606, 0, 0,  //
                                                                     0.2225, 0.7169, 0.0606, 0, 0,  //
                                                                     0.2225, 0.7169, 0.0606, 0, 0,  //
                                                                     0,      0,      0,      1, 0})};
  return f;
}

const rt::FilterList& FilterUtil::MOUSE_DOWN() {
  static const rt::FilterList f{[] {
    rt::GlowOptions o;
    o.color = 0xFFFF00;
    o.alpha = 1;
    o.blurX = o.blurY = 6;
    o.strength = 3;
    o.quality = 1;  // low
    return std::make_shared<rt::GlowFilter>(o);
  }()};
  return f;
}
