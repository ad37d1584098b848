#pragma once
// Draws a stage into an ARGB image with cairo. A frame whose tree has not changed since
// the last one is not drawn at all; otherwise only the area where something changed (the
// old and new places of what moved, changed, came or went) is drawn again. Subtrees with
// filters are drawn into their own image, filtered, and kept: they are filtered again only
// when they change or are scaled, and a moved one is only composited at its new place.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "runtime/display/CairoPtr.h"
#include "runtime/display/Geometry.h"

namespace rt {

class DisplayObject;
class Stage;

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Returns whether the image was redrawn (false: nothing changed since the last call).
  bool render(Stage& stage, bool force = false);
  // The last frame: premultiplied ARGB32, stage-sized. Null before the first render.
  cairo_surface_t* image() const { return image_.get(); }
  // 0xAARRGGBB of the last frame, not premultiplied.
  std::uint32_t pixel(int x, int y) const;
  bool writePng(const std::string& path) const;

 private:
  struct Cached;
  struct Record;
  // Notes what each object would draw and where, and widens the damage where that differs
  // from the last frame.
  void collect(DisplayObject& o, const Matrix& parent, double alpha, std::uint64_t sig);
  void note(const DisplayObject& o, const Rect& rect, const Matrix& m, std::uint64_t rev, double alpha,
            std::uint64_t sig);
  void damage(const Rect& r);
  Rect filteredArea(DisplayObject& o, const Matrix& m, double& scale) const;
  void drawObject(cairo_t* cr, DisplayObject& o, const Matrix& parent);
  void drawTree(cairo_t* cr, DisplayObject& o, const Matrix& m);
  void drawFiltered(cairo_t* cr, DisplayObject& o, const Matrix& m);
  // Paints the current source with the object's alpha and through its mask.
  void composite(cairo_t* cr, DisplayObject& o);

  SurfacePtr image_;
  std::uint64_t lastRevision_ = 0;
  int width_ = 0, height_ = 0;
  Rect clip_;  // device area being drawn
  std::unordered_map<const DisplayObject*, std::unique_ptr<Cached>> cache_;
  std::uint64_t frame_ = 0;
  std::unordered_map<const DisplayObject*, Record> records_;  // keys only compared, never followed
  Rect damage_;
  std::uint32_t lastColor_ = 0;
};

}  // namespace rt
