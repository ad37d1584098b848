#include "kx/view/ui/system/NameRule.h"

namespace {

// The length in bytes of the white-space character at the front of `s`, or 0.
std::size_t spaceAtFront(std::string_view s) {
  if (s.empty()) return 0;
  const auto c = static_cast<unsigned char>(s[0]);
  if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
  if (s.starts_with("\xC2\xA0")) return 2;
  if (s.starts_with("\xE3\x80\x80")) return 3;
  return 0;
}

std::size_t spaceAtBack(std::string_view s) {
  if (s.empty()) return 0;
  const auto c = static_cast<unsigned char>(s.back());
  if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
  if (s.ends_with("\xC2\xA0")) return 2;
  if (s.ends_with("\xE3\x80\x80")) return 3;
  return 0;
}

}  // namespace

std::string_view NameRule::trim(std::string_view text) {
  while (std::size_t n = spaceAtFront(text)) text.remove_prefix(n);
  while (std::size_t n = spaceAtBack(text)) text.remove_suffix(n);
  return text;
}

int NameRule::ansiLength(std::string_view text) {
  int length = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    bool whole = n > 0 && i + n <= text.size();
    for (std::size_t k = 1; whole && k < n; ++k) whole = (static_cast<unsigned char>(text[i + k]) >> 6) == 0x2;
    if (!whole) {
      length += 1;  // a stray byte is one unit, never skipped past the end
      i += 1;
      continue;
    }
    length += n == 1 ? 1 : 2;
    i += n;
  }
  return length;
}

bool NameRule::accepted(std::string_view typed, std::string_view placeholder) {
  std::string_view name = trim(typed);
  if (name.empty()) return false;
  const int length = ansiLength(name);
  if (length < MIN_LENGTH || length > MAX_LENGTH) return false;
  return typed != placeholder && name != placeholder;
}
