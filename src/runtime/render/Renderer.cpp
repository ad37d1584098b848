/*
 * Repaints a stage in two walks over the display tree. collect goes first and compares what note
 * records for an object with the last frame, growing damage_; then drawTree and drawObject paint
 * inside that area, branching into drawFiltered for filters and composite for alpha and masks.
 * Both walks must skip the same objects and build matrices the same way, or changed pixels stay
 * outside the damage. The frame_ counter stamps records and cached images, so that stale ones can
 * be dropped, and clip_ tells drawTree which area is being painted.
 */
#include "runtime/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "runtime/display/BitmapFilter.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Stage.h"

namespace rt {

struct Renderer::Cached {
  std::weak_ptr<DisplayObject> object;  // guards against a new object at a reused address
  SurfacePtr surface;
  Matrix matrix;
  std::uint64_t revision = 0;
  int x = 0, y = 0, w = 0, h = 0;
  std::uint64_t usedInFrame = 0;
};

// What an object looked like in the last walk that reached it. A difference in a field other than
// frame makes note damage its old and new place.
struct Renderer::Record {
  Rect rect;
  Matrix m;
  std::uint64_t revision = 0;
  double alpha = 1;
  std::uint64_t sig = 0;
  std::uint64_t frame = 0;
};

namespace {

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}

std::uint64_t bitsOf(double d) {
  std::uint64_t u;
  std::memcpy(&u, &d, sizeof u);
  return u;
}

// Whole pixels around r, with a pixel more for antialiased edges.
Rect outward(const Rect& r) {
  if (r.empty()) return {};
  // An x range of 10.2 to 20.5 becomes 9 to 22: floor(10.2) - 1 and ceil(20.5) + 1, so the width
  // is 13.
  double l = std::floor(r.x) - 1, t = std::floor(r.y) - 1;
  return {l, t, std::ceil(r.right()) + 1 - l, std::ceil(r.bottom()) + 1 - t};
}

void setMatrix(cairo_t* cr, const Matrix& m) {
  cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
  cairo_set_matrix(cr, &cm);
}

}  // namespace

Renderer::Renderer() = default;
// Defined here because the cache's unique_ptr needs the complete Cached, which the header only
// declares.
Renderer::~Renderer() = default;

bool Renderer::render(Stage& stage, bool force) {
  int w = stage.stageWidth(), h = stage.stageHeight();
  bool resized = w != width_ || h != height_ || !image_;
  if (!force && !resized && stage.revision() == lastRevision_) return false;
  if (resized) {
    image_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(w, 1), std::max(h, 1)));
    width_ = w;
    height_ = h;
  }
  ++frame_;
  Rect full{0, 0, static_cast<double>(w), static_cast<double>(h)};
  damage_ = {};
  collect(stage, Matrix{}, 1, 0);
  // collect stamped the records it reached with frame_; older stamps belong to objects it no
  // longer reaches.
  std::erase_if(records_, [this](auto& e) {
    if (e.second.frame == frame_) return false;
    damage(e.second.rect);  // gone: hidden, removed or destroyed
    return true;
  });
  lastRevision_ = stage.revision();
  // Records know nothing of the background or of a fresh image, so these cases replace the damage
  // with the whole stage.
  if (force || resized || stage.color() != lastColor_) damage_ = full;
  lastColor_ = stage.color();
  Rect area = damage_.intersected(full);
  if (area.empty()) return false;
  // Past 60 percent a full repaint is taken: on a 1000 by 500 stage, damage of 700 by 500 is
  // 350000 pixels, above the limit of 300000.
  if (area.width * area.height > 0.6 * full.width * full.height) area = full;

  CairoPtr cr(cairo_create(image_.get()));
  cairo_rectangle(cr.get(), area.x, area.y, area.width, area.height);
  cairo_clip(cr.get());
  std::uint32_t bg = stage.color();
  cairo_set_source_rgb(cr.get(), ((bg >> 16) & 0xff) / 255.0, ((bg >> 8) & 0xff) / 255.0, (bg & 0xff) / 255.0);
  cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr.get());
  cairo_set_operator(cr.get(), CAIRO_OPERATOR_OVER);
  clip_ = area;
  drawTree(cr.get(), stage, Matrix{});
  cairo_surface_flush(image_.get());
  // Forget the filtered images of objects that were not drawn this frame.
  std::erase_if(cache_, [this](auto& e) { return e.second->usedInFrame != frame_; });
  return true;
}

void Renderer::damage(const Rect& r) { damage_ = damage_.united(r); }

void Renderer::note(const DisplayObject& o, const Rect& rect, const Matrix& m, std::uint64_t rev, double alpha,
                    std::uint64_t sig) {
  auto [it, added] = records_.try_emplace(&o);
  Record& r = it->second;
  if (added || r.rect != rect || r.m != m || r.revision != rev || r.alpha != alpha || r.sig != sig) {
    if (!added) damage(r.rect);
    damage(rect);
    r = {rect, m, rev, alpha, sig, frame_};
  } else {
    r.frame = frame_;
  }
}

void Renderer::collect(DisplayObject& o, const Matrix& parent, double alpha, std::uint64_t sig) {
  if (!o.visible() || o.usedAsMask() || o.alpha() <= 0) return;
  Matrix m = parent * o.transformMatrix();
  if (m.determinant() == 0) return;
  alpha *= o.alpha();
  // A mask changes how the object and its descendants look, so its place, address and revision go
  // into the signature handed down to them.
  if (DisplayObject* mask = o.mask().get()) {
    Matrix mm = mask->concatenatedMatrix();
    for (double v : {mm.a, mm.b, mm.c, mm.d, mm.tx, mm.ty}) sig = mix(sig, bitsOf(v));
    sig = mix(mix(sig, reinterpret_cast<std::uintptr_t>(mask)), mask->revision());
  }
  if (!o.filters().empty()) {
    // Drawn as one image: any change inside redraws all of it.
    double scale;
    note(o, filteredArea(o, m, scale), m, o.revision(), alpha, sig);
    return;
  }
  note(o, outward(m.apply(o.contentBounds())), m, o.contentRevision(), alpha, sig);
  // Mixed in after the object's own note, so a new child order damages the children and not the
  // object's own content.
  sig = mix(sig, o.orderRevision());
  for (auto& c : o.renderChildren()) collect(*c, m, alpha, sig);
}

void Renderer::drawObject(cairo_t* cr, DisplayObject& o, const Matrix& parent) {
  if (!o.visible() || o.usedAsMask() || o.alpha() <= 0) return;
  Matrix m = parent * o.transformMatrix();
  if (m.determinant() == 0) return;
  if (!o.filters().empty()) return drawFiltered(cr, o, m);
  if (o.alpha() >= 1 && !o.mask()) return drawTree(cr, o, m);
  // A group is as large as the clip: keep it to the object's box.
  Rect box = o.transformedBounds(m);
  if (box.empty()) return;
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_rectangle(cr, std::floor(box.x), std::floor(box.y), std::ceil(box.right()) - std::floor(box.x),
                  std::ceil(box.bottom()) - std::floor(box.y));
  cairo_clip(cr);
  cairo_push_group(cr);
  drawTree(cr, o, m);
  cairo_identity_matrix(cr);  // patterns of popped groups are then in device space
  cairo_pop_group_to_source(cr);
  composite(cr, o);
  cairo_restore(cr);
}

void Renderer::drawTree(cairo_t* cr, DisplayObject& o, const Matrix& m) {
  setMatrix(cr, m);
  // Content outside the image (rows of a long masked list, say) is not drawn at all.
  Rect box = m.apply(o.contentBounds());
  if (!box.empty() && !box.intersected(clip_).empty()) o.drawContent(cr);
  for (auto& c : o.renderChildren()) drawObject(cr, *c, m);
}

void Renderer::composite(cairo_t* cr, DisplayObject& o) {
  cairo_identity_matrix(cr);
  DisplayObject* mask = o.mask().get();
  if (!mask) {
    cairo_paint_with_alpha(cr, o.alpha());
    return;
  }
  cairo_pattern_t* content = cairo_pattern_reference(cairo_get_source(cr));
  cairo_push_group(cr);
  // Called directly because drawObject skips objects used as masks. The mask's own alpha and
  // filters are therefore not applied.
  drawTree(cr, *mask, mask->concatenatedMatrix());
  cairo_identity_matrix(cr);
  cairo_pattern_t* shape = cairo_pop_group(cr);
  // cairo_mask takes no alpha, so a translucent result is gathered in a group first and painted
  // with the alpha as a whole.
  if (o.alpha() < 1) cairo_push_group(cr);
  cairo_set_source(cr, content);
  cairo_mask(cr, shape);
  if (o.alpha() < 1) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, o.alpha());
  }
  cairo_pattern_destroy(shape);
  cairo_pattern_destroy(content);
}

Rect Renderer::filteredArea(DisplayObject& o, const Matrix& m, double& scale) const {
  scale = std::sqrt(std::abs(m.determinant()));
  double pad = 0;
  for (auto& f : o.filters()) pad += f->padding() * scale;
  Rect area = o.transformedBounds(m);
  if (area.empty()) return {};
  area = {area.x - pad, area.y - pad, area.width + 2 * pad, area.height + 2 * pad};
  // Bounds the image to the stage plus the padding; content that far outside can still spill its
  // effect onto the stage.
  area = area.intersected({-pad, -pad, width_ + 2 * pad, height_ + 2 * pad});
  if (area.empty()) return {};
  double x = std::floor(area.x), y = std::floor(area.y);
  return {x, y, std::ceil(area.right()) - x, std::ceil(area.bottom()) - y};
}

void Renderer::drawFiltered(cairo_t* cr, DisplayObject& o, const Matrix& m) {
  double scale;
  Rect area = filteredArea(o, m, scale);
  if (area.empty()) return;
  int x = static_cast<int>(area.x), y = static_cast<int>(area.y);
  int w = static_cast<int>(area.width), h = static_cast<int>(area.height);

  auto& slot = cache_[&o];
  if (!slot) slot = std::make_unique<Cached>();
  Cached& c = *slot;
  // The image is reused if the object moved by whole pixels together with its box. From tx 100.25
  // to 103.25 with x from 90 to 93 both differ by 3; a move of 0.5 fails the test and is drawn
  // anew, as antialiasing would differ.
  bool same = c.surface && c.object.lock().get() == &o && c.revision == o.revision() && c.matrix.sameLinearPart(m) &&
              c.w == w && c.h == h && m.tx - c.matrix.tx == x - c.x && m.ty - c.matrix.ty == y - c.y;
  if (!same) {
    c.object = o.weak_from_this();
    c.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    // Lets stage coordinates be used as they are: device pixel (x, y) lands at (0, 0) of the small
    // image.
    cairo_surface_set_device_offset(c.surface.get(), -x, -y);
    {
      CairoPtr off(cairo_create(c.surface.get()));
      Rect outer = clip_;
      // The image outlives this frame, so it must be complete: with the outer clip_, content
      // outside the current damage would be missing from it.
      clip_ = {static_cast<double>(x), static_cast<double>(y), static_cast<double>(w), static_cast<double>(h)};
      drawTree(off.get(), o, m);
      clip_ = outer;
    }
    cairo_surface_set_device_offset(c.surface.get(), 0, 0);
    for (auto& f : o.filters()) f->apply(c.surface.get(), scale);
    c.matrix = m;
    c.revision = o.revision();
    c.w = w;
    c.h = h;
  }
  c.x = x;
  c.y = y;
  c.matrix = m;
  c.usedInFrame = frame_;
  cairo_identity_matrix(cr);
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_set_source_surface(cr, c.surface.get(), x, y);
  composite(cr, o);
  cairo_restore(cr);
}

std::uint32_t Renderer::pixel(int x, int y) const {
  if (!image_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  auto* data = cairo_image_surface_get_data(image_.get());
  int stride = cairo_image_surface_get_stride(image_.get());
  std::uint32_t p = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride)[x];
  std::uint32_t a = p >> 24;
  if (a == 0) return 0;
  if (a == 255) return p;
  // Undoes the premultiplication with rounding: at alpha 128 a stored 64 gives (64 * 255 + 64) /
  // 128 = 128.
  auto u = [a](std::uint32_t v) { return std::min<std::uint32_t>(255, (v * 255 + a / 2) / a); };
  return (a << 24) | (u((p >> 16) & 0xff) << 16) | (u((p >> 8) & 0xff) << 8) | u(p & 0xff);
}

bool Renderer::writePng(const std::string& path) const {
  return image_ && cairo_surface_write_to_png(image_.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace rt
