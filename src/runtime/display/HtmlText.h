#pragma once
// The HTML subset of text fields, parsed into plain text with formatted spans:
// <font color="#rrggbb" size="n" face="...">, <b>, <i>, <u>, <a href="...">, <br>, <p align=...>,
// line breaks as "\n", and the entities &lt; &gt; &amp; &quot; &apos; &nbsp; &#n; &#xn;.
// Other tags are dropped with their text kept; text is never taken as markup.

#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/TextFormat.h"

namespace rt {

struct TextSpan {
  std::size_t begin;  // byte offsets into the plain text
  std::size_t end;
  TextFormat format;
  std::string href;
};

struct HtmlText {
  std::string text;
  std::vector<TextSpan> spans;
  TextAlign align = TextAlign::Left;

  static HtmlText parse(std::string_view html, const TextFormat& base);
  // Plain text as HTML, for reading back a field that was given plain text.
  static std::string escape(std::string_view text);
};

}  // namespace rt
