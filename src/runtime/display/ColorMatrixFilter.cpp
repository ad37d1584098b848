/*
 * Recolours an image in place, pixel by pixel: alpha is divided out, the matrix is applied to the
 * plain colour, and the result is multiplied by the new alpha. No pixel depends on another, so the
 * scale plays no part.
 */
#include "runtime/display/ColorMatrixFilter.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace rt {

void ColorMatrixFilter::apply(cairo_surface_t* image, double /*scale*/) const {
  cairo_surface_flush(image);
  auto* data = cairo_image_surface_get_data(image);
  int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  int stride = cairo_image_surface_get_stride(image);
  const auto& m = m_;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      std::uint32_t p = row[x];
      double a = p >> 24;
      // A fully transparent pixel enters the matrix as zeros, so only the alpha offset could make
      // it visible.
      if (a == 0 && m[19] == 0) continue;
      double inv = a > 0 ? 255.0 / a : 0;
      double r = ((p >> 16) & 0xff) * inv, g = ((p >> 8) & 0xff) * inv, b = (p & 0xff) * inv;
      auto clamp = [](double v) { return std::clamp(v, 0.0, 255.0); };
      double nr = clamp(m[0] * r + m[1] * g + m[2] * b + m[3] * a + m[4]);
      double ng = clamp(m[5] * r + m[6] * g + m[7] * b + m[8] * a + m[9]);
      double nb = clamp(m[10] * r + m[11] * g + m[12] * b + m[13] * a + m[14]);
      double na = clamp(m[15] * r + m[16] * g + m[17] * b + m[18] * a + m[19]);
      // Colours are stored multiplied by the new alpha, not the old: red 255 with a new alpha of
      // 51 gives f = 0.2 and is stored as 51.
      double f = na / 255.0;
      // Channels are clamped to [0, 255], where adding a half and truncating rounds to nearest.
      auto byte = [](double v) { return static_cast<std::uint32_t>(v + 0.5); };  // NOLINT(bugprone-incorrect-roundings)
      row[x] = (byte(na) << 24) | (byte(nr * f) << 16) | (byte(ng * f) << 8) | byte(nb * f);
    }
  }
  cairo_surface_mark_dirty(image);
}

}  // namespace rt
