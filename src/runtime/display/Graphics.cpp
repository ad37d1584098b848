/*
 * Records drawing calls as items, each holding a path and the fill and stroke in force when it was
 * started, and replays them through cairo. Style calls open a new item and shape calls append
 * operations to the last one. Drawing and hit testing both build the cairo path with path(), so
 * they agree on the geometry, while bounds() works from the recorded numbers alone. The pen
 * position outlives a style change, so a line can go on in the next item. The change hook runs
 * when operations are added or everything is cleared, not on a style call.
 */
#include "runtime/display/Graphics.h"

#include <cmath>

namespace rt {

namespace {

// The colour is 0xRRGGBB: 0xFF8000 gives red 1, green about 0.5 and blue 0.
void setColor(cairo_t* cr, std::uint32_t c, double alpha) {
  cairo_set_source_rgba(cr, ((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0, (c & 0xff) / 255.0, alpha);
}

// A scratch context for hit tests of paths.
cairo_t* scratch() {
  // One context shared by all Graphics objects. A single pixel is enough, since cairo's fill and
  // stroke tests look at the path and not at the surface size.
  static cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  static cairo_t* cr = cairo_create(s);
  return cr;
}

}  // namespace

void Graphics::clear() {
  items_.clear();
  fill_.reset();
  stroke_.reset();
  pen_ = {};
  if (changed_) changed_();
}

void Graphics::startItem() {
  // An item that never got a shape is replaced, so beginFill followed by lineStyle leaves one item
  // carrying both styles.
  if (!items_.empty() && items_.back().ops.empty()) items_.pop_back();
  items_.push_back({fill_, stroke_, {}});
}

Graphics::Item& Graphics::current() {
  // Shapes drawn before any style call land in an item with no fill or stroke: draw() and hit()
  // skip it, but bounds() still counts it.
  if (items_.empty()) startItem();
  return items_.back();
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
  fill_ = Fill{color, alpha, std::nullopt};
  startItem();
}

void Graphics::beginGradientFill(Gradient gradient) {
  fill_ = Fill{0, 1, std::move(gradient)};
  startItem();
}

void Graphics::endFill() {
  fill_.reset();
  startItem();
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha) {
  if (thickness > 0) {
    stroke_ = Stroke{thickness, color, alpha};
  } else {
    stroke_.reset();
  }
  startItem();
}

void Graphics::addOp(Op op) {
  current().ops.push_back(op);
  if (changed_) changed_();
}

void Graphics::moveTo(double x, double y) {
  addOp({Op::Move, x, y});
  pen_ = {x, y};
}

void Graphics::lineTo(double x, double y) {
  // A new item has an empty path, so it must start at the pen. After moveTo(10, 10), lineStyle(2)
  // and lineTo(50, 10), the new item holds a move to (10, 10) and the line.
  if (current().ops.empty()) addOp({Op::Move, pen_.x, pen_.y});
  addOp({Op::Line, x, y});
  pen_ = {x, y};
}

void Graphics::curveTo(double cx, double cy, double x, double y) {
  if (current().ops.empty()) addOp({Op::Move, pen_.x, pen_.y});
  addOp({Op::Curve, cx, cy, x, y});
  pen_ = {x, y};
}

void Graphics::drawRect(double x, double y, double w, double h) {
  drawPolygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
  if (eh <= 0) eh = ew;
  // The sizes are full ellipse axes, halved to radii and capped at half the side. For a 100 by 20
  // rectangle with ew 30 and eh 0, eh becomes 30, rx 15 and ry 10.
  double rx = std::min(ew / 2, w / 2), ry = std::min(eh / 2, h / 2);
  if (rx <= 0 || ry <= 0) return drawRect(x, y, w, h);
  // Quadratic corners: close enough to quarter ellipses at the sizes art uses.
  addOp({Op::Move, x + rx, y});
  addOp({Op::Line, x + w - rx, y});
  addOp({Op::Curve, x + w, y, x + w, y + ry});
  addOp({Op::Line, x + w, y + h - ry});
  addOp({Op::Curve, x + w, y + h, x + w - rx, y + h});
  addOp({Op::Line, x + rx, y + h});
  addOp({Op::Curve, x, y + h, x, y + h - ry});
  addOp({Op::Line, x, y + ry});
  addOp({Op::Curve, x, y, x + rx, y});
  addOp({Op::Close, 0, 0});
  pen_ = {x, y};
}

void Graphics::drawCircle(double x, double y, double radius) { addOp({Op::Ellipse, x, y, radius, radius}); }

void Graphics::drawEllipse(double x, double y, double w, double h) {
  // Takes the top left corner and the full size, while the operation stores centre and radii. The
  // pen does not move, for circles either.
  addOp({Op::Ellipse, x + w / 2, y + h / 2, w / 2, h / 2});
}

void Graphics::drawPolygon(const std::vector<Point>& points) {
  if (points.empty()) return;
  addOp({Op::Move, points[0].x, points[0].y});
  for (std::size_t i = 1; i < points.size(); ++i) addOp({Op::Line, points[i].x, points[i].y});
  addOp({Op::Close, 0, 0});
  pen_ = points[0];
}

Rect Graphics::bounds() const {
  Rect r;
  for (auto& item : items_) {
    bool any = false;
    double l = 0, t = 0, rr = 0, b = 0;
    auto add = [&](double x, double y) {
      // The first point sets the box, so that the origin is not drawn into it.
      if (!any) {
        l = rr = x;
        t = b = y;
        any = true;
      }
      l = std::min(l, x), t = std::min(t, y), rr = std::max(rr, x), b = std::max(b, y);
    };
    for (auto& op : item.ops) {
      switch (op.kind) {
        case Op::Move:
        case Op::Line:
          add(op.a, op.b);
          break;
        case Op::Curve:
          // The control point counts as well. A quadratic curve stays within the triangle of its
          // three points, so the box may be too large for the curve but not too small.
          add(op.a, op.b);
          add(op.c, op.d);
          break;
        case Op::Ellipse:
          add(op.a - op.c, op.b - op.d);
          add(op.a + op.c, op.b + op.d);
          break;
        case Op::Close:
          break;
      }
    }
    if (!any) continue;
    // A line from (0, 0) to (10, 0) with width 4 gives x -2, y -2, width 14 and height 4.
    double half = item.stroke ? item.stroke->width / 2 : 0;
    Rect ir{l - half, t - half, rr - l + 2 * half, b - t + 2 * half};
    // A straight line without a stroke width still has a place in the bounds.
    if (ir.width <= 0) ir.width = 1e-9;
    // Rect::united ignores empty rectangles, so a side of zero would drop the line from the
    // result.
    if (ir.height <= 0) ir.height = 1e-9;
    r = r.united(ir);
  }
  return r;
}

void Graphics::path(cairo_t* cr, const Item& item) const {
  cairo_new_path(cr);
  double px = 0, py = 0;
  for (auto& op : item.ops) {
    switch (op.kind) {
      case Op::Move:
        cairo_move_to(cr, op.a, op.b);
        px = op.a, py = op.b;
        break;
      case Op::Line:
        cairo_line_to(cr, op.a, op.b);
        px = op.a, py = op.b;
        break;
      // Cairo has only cubic curves, so both control points lie two thirds of the way from an end
      // to the quadratic one. From (0, 0) by (30, 30) to (60, 0) they are (20, 20) and (40, 20).
      // This is why px and py follow the current point.
      case Op::Curve:
        // Quadratic to cubic.
        cairo_curve_to(cr, px + 2.0 / 3 * (op.a - px), py + 2.0 / 3 * (op.b - py), op.c + 2.0 / 3 * (op.a - op.c),
                       op.d + 2.0 / 3 * (op.b - op.d), op.c, op.d);
        px = op.c, py = op.d;
        break;
      case Op::Close:
        cairo_close_path(cr);
        break;
      case Op::Ellipse:
        // A zero scale cannot be inverted and would put the cairo context into an error state that
        // stops all later drawing.
        if (op.c <= 0 || op.d <= 0) break;
        // Without a new sub-path, cairo_arc would join the ellipse to the previous point with a
        // line.
        cairo_new_sub_path(cr);
        cairo_save(cr);
        cairo_translate(cr, op.a, op.b);
        cairo_scale(cr, op.c, op.d);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // The path survives the restore but the scale does not, so a later stroke keeps an even
        // width around the ellipse.
        cairo_restore(cr);
        cairo_close_path(cr);
        break;
    }
  }
}

void Graphics::draw(cairo_t* cr) const {
  for (auto& item : items_) {
    if (item.ops.empty() || (!item.fill && !item.stroke)) continue;
    path(cr, item);
    if (item.fill) {
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      if (item.fill->gradient) {
        const Gradient& g = *item.fill->gradient;
        cairo_pattern_t* p = g.type == Gradient::Type::Linear
                                 ? cairo_pattern_create_linear(g.x0, g.y0, g.x1, g.y1)
                                 : cairo_pattern_create_radial(g.x0, g.y0, 0, g.x0, g.y0, g.r);
        for (auto& s : g.stops) {
          cairo_pattern_add_color_stop_rgba(p, s.offset, ((s.color >> 16) & 0xff) / 255.0,
                                            ((s.color >> 8) & 0xff) / 255.0, (s.color & 0xff) / 255.0, s.alpha);
        }
        cairo_set_source(cr, p);
        // The context holds its own reference to the pattern; this releases the one from its
        // creation.
        cairo_pattern_destroy(p);
      } else {
        setColor(cr, item.fill->color, item.fill->alpha);
      }
      // cairo_fill clears the path, so it is preserved when the stroke still needs it. The stroke
      // comes second and covers the edge of the fill.
      if (item.stroke) {
        cairo_fill_preserve(cr);
      } else {
        cairo_fill(cr);
      }
    }
    if (item.stroke) {
      setColor(cr, item.stroke->color, item.stroke->alpha);
      cairo_set_line_width(cr, item.stroke->width);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
  }
}

// The point is in the same coordinates as the drawing calls. Alpha plays no part, so a fully
// transparent fill still takes a hit, while a hole cut by the even-odd rule does not.
bool Graphics::hit(Point p) const {
  cairo_t* cr = scratch();
  for (auto& item : items_) {
    if (item.ops.empty() || (!item.fill && !item.stroke)) continue;
    // An earlier hit may have returned with its path still in the shared context; path() starts by
    // clearing it.
    path(cr, item);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    if (item.fill && cairo_in_fill(cr, p.x, p.y)) return true;
    if (item.stroke) {
      cairo_set_line_width(cr, item.stroke->width);
      if (cairo_in_stroke(cr, p.x, p.y)) return true;
    }
  }
  cairo_new_path(cr);
  return false;
}

}  // namespace rt
