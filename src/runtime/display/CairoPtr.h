/*
 * Ties each C release function to a unique_ptr, so a handle gives up its one reference when it
 * goes and other holders keep theirs.
 */
#pragma once
// Owning handles for cairo and Pango objects.

#include <cairo.h>
#include <pango/pango.h>

#include <memory>

namespace rt {

struct CairoSurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoDeleter {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
// Takes void* as g_object_unref does, so it fits PangoLayout, which is a GObject.
struct GObjectDeleter {
  void operator()(void* o) const { g_object_unref(o); }
};
struct PangoAttrListDeleter {
  void operator()(PangoAttrList* l) const { pango_attr_list_unref(l); }
};

using SurfacePtr = std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter>;
using CairoPtr = std::unique_ptr<cairo_t, CairoDeleter>;
using LayoutPtr = std::unique_ptr<PangoLayout, GObjectDeleter>;
using AttrListPtr = std::unique_ptr<PangoAttrList, PangoAttrListDeleter>;

}  // namespace rt
