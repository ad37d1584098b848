#pragma once
// The look of a run of text. Sizes are in pixels.

#include <cstdint>
#include <string>

namespace rt {

enum class TextAlign { Left, Center, Right };

struct TextFormat {
  std::string font;  // empty: the default font (a CJK sans)
  double size = 12;
  std::uint32_t color = 0x000000;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  TextAlign align = TextAlign::Left;
  double leading = 0;  // extra pixels between lines
  bool operator==(const TextFormat&) const = default;
};

}  // namespace rt
