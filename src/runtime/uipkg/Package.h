#pragma once
// The in-memory form of a UI package file: a stage size, a library of named symbols and a
// tree of nodes. Parsing checks everything a builder relies on, so building never fails on a
// package that parsed. The file format is described in docs/ui-package.md.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt::uipkg {

struct Color {
  std::uint32_t rgb = 0;
  double alpha = 1;
  bool operator==(const Color&) const = default;
};

struct GradientStop {
  double offset = 0;
  Color color;
};

struct Paint {
  enum class Kind { None, Solid, Linear, Radial };
  Kind kind = Kind::None;
  Color color;                            // solid
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // linear: from (x0,y0) to (x1,y1); radial: centre (x0,y0)
  double radius = 0;                      // radial
  std::vector<GradientStop> stops;
};

struct Stroke {
  Color color;
  double width = 0;  // 0: no outline
};

struct DrawCmd {
  enum class Kind { Rect, Circle, Ellipse, Poly, Line };
  Kind kind = Kind::Rect;
  std::vector<double> pts;  // rect/ellipse: x y w h; circle: cx cy r; poly/line: x y pairs
  double radius = 0;        // rounded corners of a rect
  Paint fill;
  Stroke stroke;
};

struct Filter {
  enum class Kind { Glow, Matrix };
  Kind kind = Kind::Glow;
  Color color;  // glow
  double blur = 6, strength = 2;
  bool inner = false;
  std::vector<double> matrix;  // 20 values, row-major, offsets in 0..255
};

enum class Align { Left, Center, Right };

struct TextFormat {
  std::string font = "sans";  // "sans" or "serif", or a fontconfig family
  double size = 20;
  Color color{0xFFFFFF, 1};
  bool bold = false;
  Align align = Align::Left;
  double leading = 0;
};

struct Node;

struct Frame {
  std::string label;
  std::vector<Node> children;
};

struct Node {
  enum class Type { Sprite, Shape, Text, Clip, Button, Bitmap, Symbol };
  Type type = Type::Sprite;
  std::string name;
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;
  bool mouse = true;  // whether the object takes pointer input
  std::vector<Filter> filters;

  std::vector<Node> children;  // sprite; clip: shown under every frame's own children
  std::vector<DrawCmd> draw;   // shape

  // text field
  double width = 100, height = 30;
  std::string text;
  bool html = false, input = false, multiline = false, wrap = false, selectable = false, autoSize = false;
  int maxChars = 0;
  std::string restrict;
  TextFormat format;

  std::vector<Frame> frames;  // clip, numbered from 1
  bool playing = false;       // clip: loops its frames when true, else stays on frame 1

  // button: up, over, down and hit states; an absent state falls back (over to up, down to
  // over, hit to up)
  std::vector<Node> up, over, down, hit;

  std::string src;  // bitmap: a resource path; width/height of 0 keep the picture's size

  std::string symbol;  // symbol: the library symbol this node instantiates
};

struct Package {
  double stageWidth = 0, stageHeight = 0;
  std::map<std::string, Node, std::less<>> library;
  Node root;

  const Node* find(std::string_view symbol) const;
};

struct ParseResult {
  std::shared_ptr<const Package> package;  // null on failure
  std::string error;                       // names the place in the file
};

// Parses a package file's text. Every symbol reference must name a library symbol, and no
// symbol may contain itself.
ParseResult parse(std::string_view text);

// Packages are files named after their base name with this extension beside their language
// file ("res/lang/cn/system_tip" + kExtension).
inline constexpr std::string_view kExtension = ".ui";

}  // namespace rt::uipkg
