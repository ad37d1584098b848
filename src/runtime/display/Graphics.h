#pragma once
// Vector drawing of a shape or sprite, recorded as a list so that art can be built from
// data and redrawn at any scale. Calls follow a Flash-like drawing API: a fill or line
// style applies to the shapes drawn after it until the next style call or endFill.
// Fills use the even-odd rule, so a shape drawn inside another cuts a hole.

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "runtime/display/Geometry.h"

namespace rt {

struct GradientStop {
  double offset;        // 0..1 along the gradient
  std::uint32_t color;  // 0xRRGGBB
  double alpha = 1;
};

struct Gradient {
  enum class Type { Linear, Radial } type = Type::Linear;
  std::vector<GradientStop> stops;
  // Linear: from (x0, y0) to (x1, y1). Radial: centre (x0, y0) and radius r.
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0, r = 0;
};

class Graphics {
 public:
  Graphics() = default;
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  void clear();
  void beginFill(std::uint32_t color, double alpha = 1);
  void beginGradientFill(Gradient gradient);
  void endFill();
  // thickness <= 0 turns the line off.
  void lineStyle(double thickness, std::uint32_t color = 0, double alpha = 1);

  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void curveTo(double cx, double cy, double x, double y);  // quadratic
  void drawRect(double x, double y, double w, double h);
  // Corners are quarter ellipses ellipseWidth by ellipseHeight (0: same as the width).
  void drawRoundRect(double x, double y, double w, double h, double ellipseWidth, double ellipseHeight = 0);
  void drawCircle(double x, double y, double radius);
  void drawEllipse(double x, double y, double w, double h);
  // A closed polygon through the points.
  void drawPolygon(const std::vector<Point>& points);

  bool empty() const { return items_.empty(); }
  Rect bounds() const;
  void draw(cairo_t* cr) const;
  bool hit(Point p) const;

  // Told after every change, so the owner can redraw.
  void setChangeHook(std::function<void()> hook) { changed_ = std::move(hook); }

 private:
  struct Op {
    enum Kind { Move, Line, Curve, Close, Ellipse } kind;
    double a, b, c = 0, d = 0;  // point; control then point; ellipse centre and radii
  };
  struct Fill {
    std::uint32_t color = 0;
    double alpha = 1;
    std::optional<Gradient> gradient;
  };
  struct Stroke {
    double width;
    std::uint32_t color;
    double alpha;
  };
  struct Item {
    std::optional<Fill> fill;
    std::optional<Stroke> stroke;
    std::vector<Op> ops;
  };
  Item& current();
  void startItem();
  void addOp(Op op);
  void path(cairo_t* cr, const Item& item) const;

  std::vector<Item> items_;
  std::optional<Fill> fill_;
  std::optional<Stroke> stroke_;
  Point pen_;
  std::function<void()> changed_;
};

}  // namespace rt
