#pragma once
// A filter applied to the drawn pixels of a display object and its children. Filters are
// shared and immutable once made; the renderer applies them in list order.

#include <cairo.h>

namespace rt {

class BitmapFilter {
 public:
  virtual ~BitmapFilter() = default;
  // Pixels the filter may reach beyond the object's own drawing, on each side.
  virtual double padding() const { return 0; }
  // Filters the premultiplied ARGB image in place. `scale` is the device pixels per
  // object pixel, so blur sizes follow the object's scale.
  virtual void apply(cairo_surface_t* image, double scale) const = 0;
};

}  // namespace rt
