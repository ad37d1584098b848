/*
 * Draws a shared picture at its local origin, one unit per pixel; replacing the picture or
 * changing the smoothing marks the content changed.
 */
#include "runtime/display/Bitmap.h"

namespace rt {

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data) {
  data_ = std::move(data);
  invalidate();
}

void Bitmap::setSmoothing(bool v) {
  if (v == smoothing_) return;
  smoothing_ = v;
  invalidate();
}

Rect Bitmap::contentBounds() const {
  if (!data_) return {};
  return {0, 0, static_cast<double>(data_->width()), static_cast<double>(data_->height())};
}

void Bitmap::drawContent(cairo_t* cr) const {
  if (!data_ || data_->width() == 0) return;
  cairo_set_source_surface(cr, data_->surface(), 0, 0);
  // The filter belongs to the source pattern, so it can be chosen only after the source is set.
  cairo_pattern_set_filter(cairo_get_source(cr), smoothing_ ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
  cairo_rectangle(cr, 0, 0, data_->width(), data_->height());
  cairo_fill(cr);
}

}  // namespace rt
