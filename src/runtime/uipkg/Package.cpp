/*
 * Reads a UI package from JSON text into a Package, checking as it goes. parse drives it: the node
 * function reads an object by its type and recurses through nodeList and state, with small helpers
 * that read a single value or fall back when the key is missing. Errors travel as exceptions that
 * carry the path to the bad value, and parse turns them into a message, so callers see no throw
 * for bad input. References between symbols are checked by checkSymbols after all nodes are read,
 * because a symbol may refer to one that comes later.
 */
#include "runtime/uipkg/Package.h"

#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace rt::uipkg {

namespace {

using json = nlohmann::json;

// Deep enough for any drawn art; shallow enough that a hostile file cannot exhaust the stack.
constexpr int kMaxDepth = 64;

// Marks a broken package rule, apart from the JSON library's own exceptions; parse catches both
// and gives them different messages.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const std::string& where, const std::string& what) { throw Error(where + ": " + what); }

// Makes a misspelled key an error instead of a silently ignored setting. Callers check first that
// j is an object.
void onlyKeys(const json& j, const std::string& where, std::initializer_list<std::string_view> keys) {
  for (const auto& [k, v] : j.items()) {
    bool known = false;
    for (auto key : keys) known = known || key == k;
    if (!known) fail(where, "unknown key \"" + k + "\"");
  }
}

// Coordinates, sizes and factors beyond this are mistakes, and would make huge drawing surfaces.
constexpr double kMaxMagnitude = 1e6;

double number(const json& j, const std::string& where) {
  if (!j.is_number()) fail(where, "expected a number");
  double v = j.get<double>();
  // 1000000 and -1000000 still pass; 1000001 does not.
  if (!std::isfinite(v) || std::abs(v) > kMaxMagnitude) fail(where, "number out of range");
  return v;
}

// The fallback covers a missing key alone. A key that is present with null or a text still fails,
// and the fallback itself is not range-checked.
double number(const json& j, std::string_view key, double fallback, const std::string& where) {
  auto it = j.find(key);
  return it == j.end() ? fallback : number(*it, where + "." + std::string(key));
}

bool boolean(const json& j, std::string_view key, bool fallback, const std::string& where) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_boolean()) fail(where + "." + std::string(key), "expected true or false");
  return it->get<bool>();
}

// A missing key and an empty text look the same to the caller, which is why the required src and
// symbol are tested for emptiness.
std::string text(const json& j, std::string_view key, const std::string& where) {
  auto it = j.find(key);
  if (it == j.end()) return {};
  if (!it->is_string()) fail(where + "." + std::string(key), "expected a text");
  return it->get<std::string>();
}

// An empty list passes here; how many numbers are needed is up to the caller.
std::vector<double> numbers(const json& j, const std::string& where) {
  if (!j.is_array()) fail(where, "expected a list of numbers");
  std::vector<double> out;
  for (std::size_t i = 0; i < j.size(); ++i) out.push_back(number(j[i], where + "[" + std::to_string(i) + "]"));
  return out;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

Color color(const json& j, const std::string& where) {
  if (!j.is_string()) fail(where, "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
  const auto& s = j.get_ref<const std::string&>();
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') fail(where, "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
  std::uint32_t v = 0;
  for (std::size_t i = 1; i < s.size(); ++i) {
    int d = hexDigit(s[i]);
    if (d < 0) fail(where, "bad colour \"" + s + "\"");
    v = v * 16 + static_cast<std::uint32_t>(d);
  }
  // In "#ff800080" the last byte is the alpha: v >> 8 leaves 0xff8000 and 0x80 gives 128 / 255,
  // about 0.5.
  if (s.size() == 9) return Color{v >> 8, static_cast<double>(v & 0xFF) / 255.0};
  return Color{v, 1};
}

Paint paint(const json& j, const std::string& where) {
  Paint p;
  if (j.is_string()) {
    p.kind = Paint::Kind::Solid;
    p.color = color(j, where);
    return p;
  }
  if (!j.is_object()) fail(where, "expected a colour or a gradient");
  onlyKeys(j, where, {"linear", "radial", "stops"});
  if (j.contains("linear")) {
    auto v = numbers(j["linear"], where + ".linear");
    if (v.size() != 4) fail(where + ".linear", "expected [x0, y0, x1, y1]");
    p.kind = Paint::Kind::Linear;
    p.x0 = v[0], p.y0 = v[1], p.x1 = v[2], p.y1 = v[3];
  } else if (j.contains("radial")) {
    auto v = numbers(j["radial"], where + ".radial");
    if (v.size() != 3) fail(where + ".radial", "expected [cx, cy, r]");
    p.kind = Paint::Kind::Radial;
    p.x0 = v[0], p.y0 = v[1], p.radius = v[2];
  } else {
    fail(where, "a gradient needs \"linear\" or \"radial\"");
  }
  auto stops = j.find("stops");
  if (stops == j.end() || !stops->is_array() || stops->size() < 2) fail(where + ".stops", "expected two or more stops");
  for (std::size_t i = 0; i < stops->size(); ++i) {
    std::string w = where + ".stops[" + std::to_string(i) + "]";
    const json& s = (*stops)[i];
    if (!s.is_array() || s.size() != 2) fail(w, "expected [offset, colour]");
    p.stops.push_back({number(s[0], w), color(s[1], w)});
  }
  return p;
}

DrawCmd drawCmd(const json& j, const std::string& where) {
  if (!j.is_object()) fail(where, "expected a drawing command");
  onlyKeys(j, where, {"rect", "circle", "ellipse", "poly", "line", "radius", "fill", "stroke"});
  DrawCmd c;
  struct Shape {
    std::string_view key;
    DrawCmd::Kind kind;
    std::size_t min, exact;  // exact 0: pairs, at least min values
  };
  static const Shape shapes[] = {{"rect", DrawCmd::Kind::Rect, 4, 4},
                                 {"circle", DrawCmd::Kind::Circle, 3, 3},
                                 {"ellipse", DrawCmd::Kind::Ellipse, 4, 4},
                                 {"poly", DrawCmd::Kind::Poly, 6, 0},
                                 {"line", DrawCmd::Kind::Line, 4, 0}};
  // The loop runs through the whole table without stopping at a match, so that a command with both
  // rect and circle is counted twice and refused.
  int found = 0;
  for (const auto& s : shapes) {
    auto it = j.find(s.key);
    if (it == j.end()) continue;
    ++found;
    std::string w = where + "." + std::string(s.key);
    c.kind = s.kind;
    c.pts = numbers(*it, w);
    // The builder's draw reads these by index without a check, so the counts must hold. A poly
    // needs six values for three points; seven fail as an odd count, four as too few.
    if (s.exact ? c.pts.size() != s.exact : (c.pts.size() < s.min || c.pts.size() % 2))
      fail(w, "wrong number of coordinates");
  }
  if (found != 1) fail(where, "needs exactly one of rect, circle, ellipse, poly, line");
  c.radius = number(j, "radius", 0, where);
  if (auto it = j.find("fill"); it != j.end()) c.fill = paint(*it, where + ".fill");
  if (auto it = j.find("stroke"); it != j.end()) {
    std::string w = where + ".stroke";
    if (!it->is_object()) fail(w, "expected {\"color\", \"width\"}");
    onlyKeys(*it, w, {"color", "width"});
    // A stroke object without a width gets 1, while a width of 0 makes the builder draw no line.
    c.stroke.width = number(*it, "width", 1, w);
    if (it->contains("color")) c.stroke.color = color((*it)["color"], w + ".color");
  }
  if (c.kind == DrawCmd::Kind::Line && c.fill.kind != Paint::Kind::None) fail(where, "a line has no fill");
  return c;
}

Filter filter(const json& j, const std::string& where) {
  if (!j.is_object() || j.size() != 1) fail(where, "expected {\"glow\": ...} or {\"matrix\": [...]}");
  Filter f;
  if (auto it = j.find("glow"); it != j.end()) {
    std::string w = where + ".glow";
    if (!it->is_object()) fail(w, "expected an object");
    onlyKeys(*it, w, {"color", "alpha", "blur", "strength", "inner"});
    f.kind = Filter::Kind::Glow;
    if (it->contains("color")) f.color = color((*it)["color"], w + ".color");
    // Read after the colour because its alpha is the fallback: "#ff000080" gives about 0.5 unless
    // an alpha key overrides it.
    f.color.alpha = number(*it, "alpha", f.color.alpha, w);
    f.blur = number(*it, "blur", 6, w);
    f.strength = number(*it, "strength", 2, w);
    f.inner = boolean(*it, "inner", false, w);
  } else if (auto m = j.find("matrix"); m != j.end()) {
    f.kind = Filter::Kind::Matrix;
    f.matrix = numbers(*m, where + ".matrix");
    // The builder copies exactly 20 values out of this list.
    if (f.matrix.size() != 20) fail(where + ".matrix", "expected 20 numbers");
  } else {
    fail(where, "unknown filter");
  }
  return f;
}

TextFormat textFormat(const json& j, const std::string& where) {
  if (!j.is_object()) fail(where, "expected an object");
  onlyKeys(j, where, {"family", "size", "color", "bold", "align", "leading"});
  TextFormat f;
  if (j.contains("family")) f.font = text(j, "family", where);
  f.size = number(j, "size", f.size, where);
  if (f.size <= 0 || f.size > 500) fail(where + ".size", "out of range");
  if (j.contains("color")) f.color = color(j["color"], where + ".color");
  f.bold = boolean(j, "bold", false, where);
  f.leading = number(j, "leading", 0, where);
  std::string a = text(j, "align", where);
  if (a.empty() || a == "left")
    f.align = Align::Left;
  else if (a == "center")
    f.align = Align::Center;
  else if (a == "right")
    f.align = Align::Right;
  else
    fail(where + ".align", "expected left, center or right");
  return f;
}

Node node(const json& j, const std::string& where, int depth);

std::vector<Node> nodeList(const json& j, const std::string& where, int depth) {
  if (!j.is_array()) fail(where, "expected a list of nodes");
  std::vector<Node> out;
  out.reserve(j.size());
  for (std::size_t i = 0; i < j.size(); ++i) out.push_back(node(j[i], where + "[" + std::to_string(i) + "]", depth));
  return out;
}

// Gives a list with one node, or an empty one for a missing key, which lets the builder tell a
// state left out from one that is given.
std::vector<Node> state(const json& j, std::string_view key, const std::string& where, int depth) {
  auto it = j.find(key);
  if (it == j.end()) return {};
  std::vector<Node> out;
  out.push_back(node(*it, where + "." + std::string(key), depth));
  return out;
}

Node node(const json& j, const std::string& where, int depth) {
  // Tested before anything is read, so the recursion ends here. The root is at depth 1 and its
  // children at 2; depth 64 passes and 65 fails.
  if (depth > kMaxDepth) fail(where, "nested too deeply");
  if (!j.is_object()) fail(where, "expected a node");
  Node n;
  std::string type = j.contains("type") ? text(j, "type", where) : "sprite";
  static const std::initializer_list<std::string_view> common = {
      "type", "name", "x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "visible", "mouse", "filters"};
  // Each type's branch below calls this with its own keys, as the accepted set depends on the
  // type: a draw key is fine for a shape and an error for a sprite.
  auto allow = [&](std::initializer_list<std::string_view> own) {
    for (const auto& [k, v] : j.items()) {
      bool known = false;
      for (auto key : common) known = known || key == k;
      for (auto key : own) known = known || key == k;
      if (!known) fail(where, "unknown key \"" + k + "\" for a " + type);
    }
  };
  n.name = text(j, "name", where);
  // Puts the name into later messages, as in root.children[0](logo).x: expected a number.
  std::string at = n.name.empty() ? where : where + "(" + n.name + ")";
  n.x = number(j, "x", 0, at);
  n.y = number(j, "y", 0, at);
  // scale is the fallback for both axes: with scale 2 and scaleY 3 the node gets 2 and 3.
  double s = number(j, "scale", 1, at);
  n.scaleX = number(j, "scaleX", s, at);
  n.scaleY = number(j, "scaleY", s, at);
  n.rotation = number(j, "rotation", 0, at);
  n.alpha = number(j, "alpha", 1, at);
  n.visible = boolean(j, "visible", true, at);
  n.mouse = boolean(j, "mouse", true, at);
  if (auto it = j.find("filters"); it != j.end()) {
    if (!it->is_array()) fail(at + ".filters", "expected a list");
    for (std::size_t i = 0; i < it->size(); ++i)
      n.filters.push_back(filter((*it)[i], at + ".filters[" + std::to_string(i) + "]"));
  }
  // Takes the object as a parameter because frames of a clip have their own children lists; both
  // kinds sit one level below this node.
  auto children = [&](const json& o) {
    if (auto it = o.find("children"); it != o.end()) return nodeList(*it, at + ".children", depth + 1);
    return std::vector<Node>{};
  };
  if (type == "sprite") {
    allow({"children"});
    n.type = Node::Type::Sprite;
    n.children = children(j);
  } else if (type == "shape") {
    allow({"draw"});
    n.type = Node::Type::Shape;
    if (auto it = j.find("draw"); it != j.end()) {
      if (!it->is_array()) fail(at + ".draw", "expected a list");
      for (std::size_t i = 0; i < it->size(); ++i)
        n.draw.push_back(drawCmd((*it)[i], at + ".draw[" + std::to_string(i) + "]"));
    }
  } else if (type == "text") {
    allow({"width", "height", "text", "html", "input", "multiline", "wrap", "selectable", "autoSize", "maxChars",
           "restrict", "font"});
    n.type = Node::Type::Text;
    n.width = number(j, "width", 100, at);
    n.height = number(j, "height", 30, at);
    n.text = text(j, "text", at);
    n.html = boolean(j, "html", false, at);
    n.input = boolean(j, "input", false, at);
    n.multiline = boolean(j, "multiline", false, at);
    n.wrap = boolean(j, "wrap", false, at);
    // Follows input unless it is given, so input has to be read first.
    n.selectable = boolean(j, "selectable", n.input, at);
    n.autoSize = boolean(j, "autoSize", false, at);
    // Drops a fraction, 12.9 becoming 12; number's limit keeps the value within int.
    n.maxChars = static_cast<int>(number(j, "maxChars", 0, at));
    n.restrict = text(j, "restrict", at);
    if (auto it = j.find("font"); it != j.end()) n.format = textFormat(*it, at + ".font");
  } else if (type == "clip") {
    allow({"children", "frames", "playing"});
    n.type = Node::Type::Clip;
    n.children = children(j);
    n.playing = boolean(j, "playing", false, at);
    if (auto it = j.find("frames"); it != j.end()) {
      if (!it->is_array()) fail(at + ".frames", "expected a list");
      for (std::size_t i = 0; i < it->size(); ++i) {
        std::string w = at + ".frames[" + std::to_string(i) + "]";
        const json& f = (*it)[i];
        if (!f.is_object()) fail(w, "expected a frame");
        onlyKeys(f, w, {"label", "children"});
        n.frames.push_back({text(f, "label", w), children(f)});
      }
    }
    // The builder makes the shared children once for each frame, so a clip without frames would
    // lose them. One empty frame keeps them.
    if (n.frames.empty()) n.frames.emplace_back();
  } else if (type == "button") {
    allow({"up", "over", "down", "hit"});
    n.type = Node::Type::Button;
    n.up = state(j, "up", at, depth + 1);
    n.over = state(j, "over", at, depth + 1);
    n.down = state(j, "down", at, depth + 1);
    n.hit = state(j, "hit", at, depth + 1);
    // The other three states fall back to this one in the builder, directly or by way of over.
    if (n.up.empty()) fail(at, "a button needs an \"up\" state");
  } else if (type == "bitmap") {
    allow({"src", "width", "height"});
    n.type = Node::Type::Bitmap;
    n.src = text(j, "src", at);
    n.width = number(j, "width", 0, at);
    n.height = number(j, "height", 0, at);
    if (n.src.empty()) fail(at, "a bitmap needs \"src\"");
  } else if (type == "symbol") {
    allow({"symbol"});
    n.type = Node::Type::Symbol;
    n.symbol = text(j, "symbol", at);
    // Whether the symbol exists is left to checkSymbols, since the library may still be half read
    // here.
    if (n.symbol.empty()) fail(at, "a symbol node needs \"symbol\"");
  } else {
    fail(at, "unknown node type \"" + type + "\"");
  }
  return n;
}

using NameSet = std::set<std::string, std::less<>>;

// Every symbol reference resolves, and no symbol reaches itself. `done` holds symbols already
// checked, so shared symbols are walked once however often they are used.
void checkSymbols(const Package& p, const Node& n, NameSet& open, NameSet& done, const std::string& where) {
  auto visit = [&](const std::vector<Node>& list) {
    for (const auto& c : list) checkSymbols(p, c, open, done, where);
  };
  if (n.type == Node::Type::Symbol) {
    const Node* target = p.find(n.symbol);
    if (!target) fail(where, "unknown symbol \"" + n.symbol + "\"");
    // open holds the symbols on the way down to this node. If a contains b and b contains a, the
    // walk opens a, then b, and meets a again while it is still open.
    if (open.count(n.symbol)) fail(where, "symbol \"" + n.symbol + "\" contains itself");
    if (done.count(n.symbol)) return;
    open.insert(n.symbol);
    checkSymbols(p, *target, open, done, where);
    // Closed again on the way out, so that two siblings may use the same symbol; done then spares
    // the second a walk.
    open.erase(n.symbol);
    done.insert(n.symbol);
    return;
  }
  // A node type fills some of these lists and leaves the rest empty, so they are visited without
  // asking for the type.
  visit(n.children);
  for (const auto& f : n.frames) visit(f.children);
  visit(n.up);
  visit(n.over);
  visit(n.down);
  visit(n.hit);
}

}  // namespace

// The pointer leads into the library and is good only as long as the package and that entry exist.
const Node* Package::find(std::string_view symbol) const {
  auto it = library.find(symbol);
  return it == library.end() ? nullptr : &it->second;
}

ParseResult parse(std::string_view source) {
  ParseResult r;
  try {
    json j = json::parse(source.begin(), source.end());
    if (!j.is_object()) fail("package", "expected an object");
    onlyKeys(j, "package", {"kxui", "stage", "library", "root"});
    // The integer test comes before get<int>, so a text gets this message instead of the JSON
    // library's type error; 1.0 is refused as well.
    if (!j.contains("kxui") || !j["kxui"].is_number_integer() || j["kxui"].get<int>() != 1)
      fail("package", "not a UI package of version 1 (\"kxui\": 1)");
    auto pkg = std::make_shared<Package>();
    if (auto it = j.find("stage"); it != j.end()) {
      if (!it->is_object()) fail("stage", "expected {\"width\", \"height\"}");
      onlyKeys(*it, "stage", {"width", "height"});
      pkg->stageWidth = number(*it, "width", 0, "stage");
      pkg->stageHeight = number(*it, "height", 0, "stage");
    }
    if (auto it = j.find("library"); it != j.end()) {
      if (!it->is_object()) fail("library", "expected an object of symbols");
      for (const auto& [name, sym] : it->items()) pkg->library.emplace(name, node(sym, "library." + name, 1));
    }
    if (auto it = j.find("root"); it != j.end()) pkg->root = node(*it, "root", 1);
    NameSet open, done;
    // Walks symbols that nothing refers to as well, since create can still ask for them by name.
    for (const auto& [name, sym] : pkg->library) {
      if (done.count(name)) continue;
      // checkSymbols opens names it meets as references, so the starting symbol must be opened
      // here for a way back to it to be noticed.
      open.insert(name);
      checkSymbols(*pkg, sym, open, done, "library." + name);
      open.erase(name);
      done.insert(name);
    }
    checkSymbols(*pkg, pkg->root, open, done, "root");
    // Set as the last step, so a failure above leaves the result with an error and no package.
    r.package = std::move(pkg);
  } catch (const json::exception& e) {
    r.error = std::string("not valid JSON: ") + e.what();
  } catch (const Error& e) {
    r.error = e.what();
  }
  return r;
}

}  // namespace rt::uipkg
