/*
 * Turns a small HTML dialect into plain text plus byte-range spans that carry a format and a link.
 * parse copies characters into the text and keeps a stack of open tags: a recognised opening tag
 * pushes the enclosing format with its own change applied, and a closing tag drops the stack back
 * to its match. Before such a change closeSpan records the text gathered so far under the old
 * format. parseTag, parseColor, parseAlign and decodeEntity read the pieces, and unreadable input
 * falls back to literal text or the enclosing format. escape goes the other way.
 */
#include "runtime/display/HtmlText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "runtime/display/Utf8.h"

namespace rt {

namespace {

constexpr double kMaxFontSize = 1e6;

std::string lower(std::string_view s) {
  std::string out(s);
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

struct Tag {
  std::string name;
  bool closing = false;
  std::vector<std::pair<std::string, std::string>> attrs;
  // The first of duplicate keys wins. A missing attribute reads as an empty string, the same as
  // one given without a value.
  std::string attr(std::string_view key) const {
    for (auto& [k, v] : attrs) {
      if (k == key) return v;
    }
    return {};
  }
};

// Takes the text between '<' and '>'. "/p" gives a closing tag named "p", and "br/" gives "br"
// because a slash ends the name. Names and keys are lowercased for comparison, while values keep
// their case.
Tag parseTag(std::string_view body) {
  Tag t;
  std::size_t i = 0;
  auto skipSpace = [&] {
    while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i]))) ++i;
  };
  skipSpace();
  if (i < body.size() && body[i] == '/') {
    t.closing = true;
    ++i;
  }
  std::size_t start = i;
  while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i])) && body[i] != '/') ++i;
  t.name = lower(body.substr(start, i - start));
  while (i < body.size()) {
    skipSpace();
    start = i;
    while (i < body.size() && body[i] != '=' && !std::isspace(static_cast<unsigned char>(body[i])) && body[i] != '/')
      ++i;
    std::string key = lower(body.substr(start, i - start));
    skipSpace();
    std::string value;
    if (i < body.size() && body[i] == '=') {
      ++i;
      skipSpace();
      if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
        char q = body[i++];
        start = i;
        while (i < body.size() && body[i] != q) ++i;
        value = std::string(body.substr(start, i - start));
        // Steps over the closing quote; when it is missing, the value has already run to the end
        // of the tag.
        if (i < body.size()) ++i;
      } else {
        // An unquoted value ends at whitespace alone, so the slashes in a link stay part of it.
        start = i;
        while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i]))) ++i;
        value = std::string(body.substr(start, i - start));
      }
    }
    if (!key.empty()) {
      t.attrs.emplace_back(std::move(key), std::move(value));
    } else if (i < body.size()) {
      // A lone slash, as in "br /", yields an empty key; without this step the loop would never
      // advance past it.
      ++i;
    }
  }
  return t;
}

// "#ff0000", "0xff0000" or "ff0000"; false when unreadable.
bool parseColor(std::string_view v, std::uint32_t& out) {
  if (!v.empty() && v[0] == '#') v.remove_prefix(1);
  if (v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X')) v.remove_prefix(2);
  // Up to six digits are read as one number, so "ff" gives 255. The limit keeps the result within
  // 24 bits.
  if (v.empty() || v.size() > 6) return false;
  std::uint32_t c = 0;
  for (char ch : v) {
    int d = std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0'
            : (ch >= 'a' && ch <= 'f')                   ? ch - 'a' + 10
            : (ch >= 'A' && ch <= 'F')                   ? ch - 'A' + 10
                                                         : -1;
    if (d < 0) return false;
    c = c * 16 + static_cast<std::uint32_t>(d);
  }
  // Written after the last digit has passed, so a failed parse leaves the caller's value
  // untouched.
  out = c;
  return true;
}

TextAlign parseAlign(std::string_view v, TextAlign fallback) {
  std::string a = lower(v);
  if (a == "center") return TextAlign::Center;
  if (a == "right") return TextAlign::Right;
  if (a == "left") return TextAlign::Left;
  return fallback;
}

// Appends the character and returns true, or returns false with out unchanged so the caller can
// keep the ampersand as text. Names are case-sensitive.
bool decodeEntity(std::string_view name, std::string& out) {
  if (name == "lt") return out += '<', true;
  if (name == "gt") return out += '>', true;
  if (name == "amp") return out += '&', true;
  if (name == "quot") return out += '"', true;
  if (name == "apos") return out += '\'', true;
  if (name == "nbsp") return utf8::append(out, 0xA0), true;
  if (name.size() > 1 && name[0] == '#') {
    bool hex = name[1] == 'x' || name[1] == 'X';
    std::string digits(name.substr(hex ? 2 : 1));
    // Eight digits at most fit a 32-bit unsigned long even in hex, so strtoul cannot overflow on
    // them.
    if (digits.empty() || digits.size() > 8) return false;
    char* end = nullptr;
    unsigned long v = std::strtoul(digits.c_str(), &end, hex ? 16 : 10);
    // The number must use up the whole string and be a code point UTF-8 can encode, which rules
    // out surrogates. "#x41" passes as 65, the letter A.
    if (*end != '\0' || v == 0 || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return false;
    utf8::append(out, static_cast<char32_t>(v));
    return true;
  }
  return false;
}

}  // namespace

HtmlText HtmlText::parse(std::string_view html, const TextFormat& base) {
  HtmlText result;
  result.align = base.align;
  struct Level {
    std::string tag;
    TextFormat format;
    std::string href;
  };
  // Entry 0 holds the base format and is never popped, so stack.back() is valid throughout.
  std::vector<Level> stack{{"", base, ""}};
  std::string& text = result.text;
  std::size_t spanStart = 0;
  bool paragraphOpen = false;
  std::size_t paragraphBreakAt = std::string::npos;  // where the newline of the last </p> ended

  // Assigns the text since spanStart to the top level's format. It has to run before the stack
  // changes, or that text would take the wrong format.
  auto closeSpan = [&] {
    if (text.size() > spanStart) {
      auto& top = stack.back();
      auto& spans = result.spans;
      // Adjacent runs that look the same are joined: "<b>a</b><b>c</b>" gives one bold span from 0
      // to 2.
      if (!spans.empty() && spans.back().end == spanStart && spans.back().format == top.format &&
          spans.back().href == top.href) {
        spans.back().end = text.size();
      } else {
        spans.push_back({spanStart, text.size(), top.format, top.href});
      }
    }
    spanStart = text.size();
  };
  // Searches from the innermost level outwards and drops the match with everything opened inside
  // it. In "<b><i>x</b>y</i>" the "</b>" ends the italics too, so y is plain and the late "</i>"
  // matches nothing.
  auto pop = [&](const std::string& name) {
    for (std::size_t k = stack.size(); k-- > 1;) {
      if (stack[k].tag == name) {
        closeSpan();
        stack.resize(k);
        return true;
      }
    }
    return false;
  };

  for (std::size_t i = 0; i < html.size();) {
    char c = html[i];
    if (c == '<') {
      std::size_t close = html.find('>', i + 1);
      // With no '>' left in the input, the '<' is ordinary text.
      if (close == std::string_view::npos) {
        text += '<';
        ++i;
        continue;
      }
      Tag tag = parseTag(html.substr(i + 1, close - i - 1));
      i = close + 1;
      if (tag.name == "br") {
        text += '\n';
        continue;
      }
      if (tag.closing) {
        // The newline comes after pop has closed the span, so it takes the format outside the
        // paragraph. A stray "</p>" adds nothing.
        if (pop(tag.name) && tag.name == "p") {
          text += '\n';
          paragraphOpen = false;
          paragraphBreakAt = text.size();
        }
        continue;
      }
      // Starting from the enclosing level lets nested tags add up, as in bold inside a coloured
      // font.
      TextFormat f = stack.back().format;
      std::string href = stack.back().href;
      if (tag.name == "b") {
        f.bold = true;
      } else if (tag.name == "i") {
        f.italic = true;
      } else if (tag.name == "u") {
        f.underline = true;
      } else if (tag.name == "font") {
        std::uint32_t col;
        if (parseColor(tag.attr("color"), col)) f.color = col;
        std::string size = tag.attr("size");
        if (!size.empty()) {
          double v = std::atof(size.c_str());
          // A signed size is relative to the enclosing one: at 12, "+3" gives 15 and "-2" gives
          // 10. "-20" would give -8, which the check below ignores.
          if (size[0] == '+' || size[0] == '-') v += f.size;
          // Bounded like a package's sizes, so the layout's whole-number units cannot overflow.
          if (std::isfinite(v) && v > 0) f.size = std::min(v, kMaxFontSize);
        }
        std::string face = tag.attr("face");
        if (!face.empty()) f.font = face;
      } else if (tag.name == "a") {
        href = tag.attr("href");
      } else if (tag.name == "p") {
        // A paragraph opened before the previous one was closed still starts on a new line.
        if (paragraphOpen && !text.empty() && text.back() != '\n') text += '\n';
        paragraphOpen = true;
        f.align = parseAlign(tag.attr("align"), f.align);
        // The overall alignment follows paragraphs opened before any text; later ones affect their
        // spans alone.
        if (text.empty()) result.align = f.align;
      } else {
        continue;  // html, body, textformat, span...: no effect on the look
      }
      // Still uses the enclosing format, since the new level is pushed afterwards.
      closeSpan();
      stack.push_back({tag.name, f, href});
      continue;
    }
    if (c == '&') {
      std::size_t semi = html.find(';', i + 1);
      // The distance limit allows names of up to nine characters, so a distant semicolon does not
      // turn ordinary text into an entity. On failure just the ampersand is copied and scanning
      // resumes right after it.
      if (semi != std::string_view::npos && semi - i <= 10 && decodeEntity(html.substr(i + 1, semi - i - 1), text)) {
        i = semi + 1;
        continue;
      }
      text += '&';
      ++i;
      continue;
    }
    if (c == '\r') {
      text += '\n';
      // A CR LF pair counts as one line break.
      i += (i + 1 < html.size() && html[i + 1] == '\n') ? 2 : 1;
      continue;
    }
    text += c;
    ++i;
  }
  closeSpan();
  // A closing paragraph leaves no empty last line.
  if (!text.empty() && text.size() == paragraphBreakAt) {
    text.pop_back();
    // The spans must shrink with the text. For "<p>a</p>" the newline's own span from 1 to 2
    // becomes empty and is erased below.
    for (auto& s : result.spans) s.end = std::min(s.end, text.size());
    std::erase_if(result.spans, [](const TextSpan& s) { return s.begin >= s.end; });
  }
  return result;
}

// Makes text that parse reads back literally: "a<b" becomes "a&lt;b". Quotes can stay as they are
// because parse gives them no meaning outside a tag.
std::string HtmlText::escape(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '\n':
        out += "<br>";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace rt
