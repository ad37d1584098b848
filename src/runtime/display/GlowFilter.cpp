#include "runtime/display/GlowFilter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace rt {

namespace {

// One box blur pass over a row or column of alpha values, radius r, in place.
void boxBlur(std::vector<float>& a, int w, int h, int r, bool horizontal) {
  if (r <= 0) return;
  int len = horizontal ? w : h, lines = horizontal ? h : w;
  std::vector<float> line(static_cast<std::size_t>(len));
  float norm = 1.0f / static_cast<float>(2 * r + 1);
  for (int l = 0; l < lines; ++l) {
    auto at = [&](int i) -> float& { return horizontal ? a[l * w + i] : a[i * w + l]; };
    float sum = 0;
    for (int i = -r; i <= r; ++i) sum += (i >= 0 && i < len) ? at(i) : 0;
    for (int i = 0; i < len; ++i) {
      line[i] = sum * norm;
      int out = i - r, in = i + r + 1;
      if (out >= 0) sum -= at(out);
      if (in < len) sum += at(in);
    }
    for (int i = 0; i < len; ++i) at(i) = line[i];
  }
}

}  // namespace

// Inner glows need the transparent surroundings too: they glow from there inwards.
double GlowFilter::padding() const { return std::ceil(std::max(o_.blurX, o_.blurY)) + 1; }

void GlowFilter::apply(cairo_surface_t* image, double scale) const {
  cairo_surface_flush(image);
  auto* data = cairo_image_surface_get_data(image);
  int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  int stride = cairo_image_surface_get_stride(image);
  std::vector<float> src(static_cast<std::size_t>(w) * h), glow(src.size());
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < w; ++x) src[y * w + x] = static_cast<float>(row[x] >> 24) / 255.0f;
  }
  for (std::size_t i = 0; i < src.size(); ++i) glow[i] = o_.inner ? 1.0f - src[i] : src[i];
  // A box of width blur; passes of it approach a gaussian.
  int rx = static_cast<int>(std::lround(o_.blurX * scale / 2)),
      ry = static_cast<int>(std::lround(o_.blurY * scale / 2));
  for (int pass = 0; pass < std::max(o_.quality, 1); ++pass) {
    boxBlur(glow, w, h, rx, true);
    boxBlur(glow, w, h, ry, false);
  }
  float cr = static_cast<float>((o_.color >> 16) & 0xff), cg = static_cast<float>((o_.color >> 8) & 0xff),
        cb = static_cast<float>(o_.color & 0xff);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      float s = src[y * w + x];
      float g = std::min(1.0f, glow[y * w + x] * static_cast<float>(o_.strength)) * static_cast<float>(o_.alpha);
      // The glow's share: outside the object for an outer glow, inside for an inner one.
      float ga = o_.inner ? g * s : g * (1 - s);
      std::uint32_t p = row[x];
      float pa = static_cast<float>(p >> 24), pr = static_cast<float>((p >> 16) & 0xff),
            pg = static_cast<float>((p >> 8) & 0xff), pb = static_cast<float>(p & 0xff);
      if (o_.knockout) pa = pr = pg = pb = 0;
      float keep = o_.inner ? 1 - g : 1;  // an inner glow covers the object's own colour
      float na, nr, ng, nb;
      if (o_.inner) {
        na = o_.knockout ? ga * 255 : pa;
        nr = pr * keep + cr * ga;
        ng = pg * keep + cg * ga;
        nb = pb * keep + cb * ga;
      } else {
        na = pa + ga * 255;
        nr = pr + cr * ga;
        ng = pg + cg * ga;
        nb = pb + cb * ga;
      }
      // Clamped first, so adding a half and truncating rounds to nearest.
      // NOLINTNEXTLINE(bugprone-incorrect-roundings)
      auto q = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
      std::uint32_t a8 = q(na);
      row[x] = (a8 << 24) | (std::min(q(nr), a8) << 16) | (std::min(q(ng), a8) << 8) | std::min(q(nb), a8);
    }
  }
  cairo_surface_mark_dirty(image);
}

}  // namespace rt
