/*
 * Turns parsed nodes into display objects by recursion: make builds the object for a node's type,
 * calls itself for children, button states and symbol references, then lays the node's name,
 * place, alpha and filters over the result. The entry points go through run, which gives the
 * recursion a fresh Context and turns an exceeded object count into a null result. The code
 * indexes coordinates and filter matrices without checking them, so it relies on nodes whose value
 * counts the parser has checked.
 */
#include "runtime/uipkg/Builder.h"

#include <array>
#include <stdexcept>

#include "runtime/display/Bitmap.h"
#include "runtime/display/ColorMatrixFilter.h"
#include "runtime/display/GlowFilter.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"

namespace rt::uipkg {

namespace {

// A guard against packages whose symbols fan out into millions of objects.
constexpr int kMaxObjects = 200000;

// One per build, passed down by reference. made counts calls of make, so a symbol reference and
// the object it yields count as two.
struct Context {
  const Package& package;
  const BuildOptions& options;
  int made = 0;
};

void draw(Graphics& g, const DrawCmd& c) {
  // Both branches set a style, so a command without a stroke does not take over the previous
  // one's.
  if (c.stroke.width > 0)
    g.lineStyle(c.stroke.width, c.stroke.color.rgb, c.stroke.color.alpha);
  else
    g.lineStyle(0);
  switch (c.fill.kind) {
    case Paint::Kind::None:
      break;
    case Paint::Kind::Solid:
      g.beginFill(c.fill.color.rgb, c.fill.color.alpha);
      break;
    case Paint::Kind::Linear:
    case Paint::Kind::Radial: {
      Gradient gr;
      gr.type = c.fill.kind == Paint::Kind::Linear ? Gradient::Type::Linear : Gradient::Type::Radial;
      gr.x0 = c.fill.x0, gr.y0 = c.fill.y0, gr.x1 = c.fill.x1, gr.y1 = c.fill.y1, gr.r = c.fill.radius;
      for (const auto& s : c.fill.stops) gr.stops.push_back({s.offset, s.color.rgb, s.color.alpha});
      g.beginGradientFill(std::move(gr));
      break;
    }
  }
  const auto& p = c.pts;
  switch (c.kind) {
    case DrawCmd::Kind::Rect:
      // The parser gives a corner radius, the call takes the full corner width and height: radius
      // 8 is passed as 16 and 16.
      if (c.radius > 0)
        g.drawRoundRect(p[0], p[1], p[2], p[3], c.radius * 2, c.radius * 2);
      else
        g.drawRect(p[0], p[1], p[2], p[3]);
      break;
    case DrawCmd::Kind::Circle:
      g.drawCircle(p[0], p[1], p[2]);
      break;
    case DrawCmd::Kind::Ellipse:
      g.drawEllipse(p[0], p[1], p[2], p[3]);
      break;
    case DrawCmd::Kind::Poly: {
      std::vector<Point> pts;
      for (std::size_t i = 0; i + 1 < p.size(); i += 2) pts.push_back({p[i], p[i + 1]});
      g.drawPolygon(pts);
      break;
    }
    case DrawCmd::Kind::Line:
      g.moveTo(p[0], p[1]);
      for (std::size_t i = 2; i + 1 < p.size(); i += 2) g.lineTo(p[i], p[i + 1]);
      break;
  }
  if (c.fill.kind != Paint::Kind::None) g.endFill();
}

FilterList filters(const std::vector<Filter>& list) {
  FilterList out;
  for (const auto& f : list) {
    if (f.kind == Filter::Kind::Glow) {
      GlowOptions o;
      o.color = f.color.rgb;
      o.alpha = f.color.alpha;
      o.blurX = o.blurY = f.blur;
      o.strength = f.strength;
      o.inner = f.inner;
      out.push_back(std::make_shared<GlowFilter>(o));
    } else {
      std::array<double, 20> m{};
      for (std::size_t i = 0; i < 20; ++i) m[i] = f.matrix[i];
      out.push_back(std::make_shared<ColorMatrixFilter>(m));
    }
  }
  return out;
}

rt::TextFormat textFormat(const uipkg::TextFormat& f) {
  rt::TextFormat t;
  t.font = fontFamily(f.font);
  t.size = f.size;
  t.color = f.color.rgb;
  t.bold = f.bold;
  t.align = f.align == Align::Center ? TextAlign::Center : f.align == Align::Right ? TextAlign::Right : TextAlign::Left;
  t.leading = f.leading;
  return t;
}

DisplayObjectPtr make(Context& cx, const Node& n);

void addChildren(Context& cx, DisplayObjectContainer& parent, const std::vector<Node>& nodes) {
  for (const auto& c : nodes) parent.addChild(make(cx, c));
}

// A state is a list of no or one node; the parser fills it that way, so the front is the whole
// state.
DisplayObjectPtr state(Context& cx, const std::vector<Node>& s) { return s.empty() ? nullptr : make(cx, s.front()); }

DisplayObjectPtr make(Context& cx, const Node& n) {
  if (++cx.made > kMaxObjects) throw std::length_error("UI package makes too many display objects");
  DisplayObjectPtr obj;
  switch (n.type) {
    case Node::Type::Sprite: {
      auto s = std::make_shared<Sprite>();
      addChildren(cx, *s, n.children);
      s->setMouseEnabled(n.mouse);
      // Switches the children off with the sprite; the flag on the sprite alone would leave them
      // reachable.
      if (!n.mouse) s->setMouseChildren(false);
      obj = s;
      break;
    }
    case Node::Type::Shape: {
      auto s = std::make_shared<Shape>();
      for (const auto& c : n.draw) draw(s->graphics(), c);
      obj = s;
      break;
    }
    case Node::Type::Text: {
      auto t = std::make_shared<TextField>();
      t->setDefaultTextFormat(textFormat(n.format));
      t->setWidth(n.width);
      t->setHeight(n.height);
      t->setMultiline(n.multiline);
      t->setWordWrap(n.wrap);
      t->setType(n.input ? TextFieldType::Input : TextFieldType::Dynamic);
      t->setSelectable(n.selectable);
      t->setMaxChars(n.maxChars);
      t->setRestrict(n.restrict);
      if (n.autoSize) t->setAutoSize(TextFieldAutoSize::Left);
      if (n.html)
        t->setHtmlText(n.text);
      else
        t->setText(n.text);
      t->setMouseEnabled(n.mouse);
      obj = t;
      break;
    }
    case Node::Type::Clip: {
      auto m = std::make_shared<MovieClip>();
      // The shared children belong to the timeline, under each frame's own; children added
      // by code later stay above both.
      for (std::size_t i = 0; i < n.frames.size(); ++i) {
        std::vector<DisplayObjectPtr> kids;
        // Made anew for each frame instead of shared: three frames with two shared children and
        // one own child give nine objects.
        for (const auto& c : n.children) kids.push_back(make(cx, c));
        for (const auto& c : n.frames[i].children) kids.push_back(make(cx, c));
        m->addFrame(std::move(kids), n.frames[i].label);
      }
      if (n.playing)
        m->play();
      else
        m->gotoAndStop(1);
      m->setMouseEnabled(n.mouse);
      if (!n.mouse) m->setMouseChildren(false);
      obj = m;
      break;
    }
    case Node::Type::Button: {
      auto up = state(cx, n.up);
      // Missing states fall back: over to up, down to over and then up, hit to up. The fallback is
      // built again, not shared, so with just up and over given, down is a second copy of over and
      // the button has four separate objects.
      auto over = n.over.empty() ? state(cx, n.up) : state(cx, n.over);
      auto down = !n.down.empty() ? state(cx, n.down) : !n.over.empty() ? state(cx, n.over) : state(cx, n.up);
      auto hit = n.hit.empty() ? state(cx, n.up) : state(cx, n.hit);
      auto b = std::make_shared<SimpleButton>(up, over, down, hit);
      b->setMouseEnabled(n.mouse);
      obj = b;
      break;
    }
    case Node::Type::Bitmap: {
      auto b = std::make_shared<Bitmap>(nullptr, true);
      if (cx.options.loadBitmap) cx.options.loadBitmap(b, n.src);
      obj = b;
      break;
    }
    case Node::Type::Symbol: {
      // Parsing checked that the symbol exists and does not contain itself.
      obj = make(cx, *cx.package.find(n.symbol));
      break;
    }
  }
  if (!n.name.empty()) obj->setName(n.name);
  // A symbol reference arrives here with the symbol's own values in place, so the two are combined
  // one by one, not as nested matrices: x 10 in the symbol and 5 in the reference give 15, scales
  // 2 and 0.5 give 1.
  obj->setX(obj->x() + n.x);
  obj->setY(obj->y() + n.y);
  obj->setScaleX(obj->scaleX() * n.scaleX);
  obj->setScaleY(obj->scaleY() * n.scaleY);
  if (n.rotation != 0) obj->setRotation(obj->rotation() + n.rotation);
  obj->setAlpha(obj->alpha() * n.alpha);
  // Can hide but not show: a reference with visible true leaves a hidden symbol hidden.
  if (!n.visible) obj->setVisible(false);
  if (!n.filters.empty()) {
    // The symbol's own filters come first and the reference's follow them.
    FilterList f = obj->filters();
    for (auto& x : filters(n.filters)) f.push_back(std::move(x));
    obj->setFilters(std::move(f));
  }
  return obj;
}

DisplayObjectPtr run(const Package& package, const Node& node, const BuildOptions& options) {
  Context cx{package, options};
  // The half-built tree is released by its shared pointers while the exception unwinds; the caller
  // gets null instead of a partial screen.
  try {
    return make(cx, node);
  } catch (const std::length_error&) {
    return nullptr;
  }
}

}  // namespace

DisplayObjectPtr build(const Package& package, const BuildOptions& options) {
  return run(package, package.root, options);
}

DisplayObjectPtr create(const Package& package, std::string_view symbol, const BuildOptions& options) {
  const Node* n = package.find(symbol);
  return n ? run(package, *n, options) : nullptr;
}

DisplayObjectPtr buildNode(const Package& package, const Node& node, const BuildOptions& options) {
  return run(package, node, options);
}

std::string fontFamily(std::string_view font) {
  // An empty name counts as "sans"; a name other than the two generic ones passes through
  // unchanged.
  if (font == "sans" || font.empty()) return "Noto Sans CJK SC";
  if (font == "serif") return "Noto Serif CJK SC";
  return std::string(font);
}

}  // namespace rt::uipkg
