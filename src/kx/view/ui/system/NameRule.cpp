/*
 * Measures a UTF-8 name in display units by walking its bytes, then accepts or refuses it by that
 * length.
 */
#include "kx/view/ui/system/NameRule.h"

int NameRule::ansiLength(std::string_view text) {
  int length = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits give the sequence length; 0 marks a byte that cannot start a
    // character.
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    bool whole = n > 0 && i + n <= text.size();
    for (std::size_t k = 1; whole && k < n; ++k) whole = (static_cast<unsigned char>(text[i + k]) >> 6) == 0x2;
    if (!whole) {
      length += 1;  // a stray byte is one unit, never skipped past the end
      i += 1;
      continue;
    }
    // Two ASCII letters and one three-byte character make 1 + 1 + 2 = 4, just enough for
    // MIN_LENGTH.
    length += n == 1 ? 1 : 2;
    i += n;
  }
  return length;
}

bool NameRule::accepted(std::string_view typed, std::string_view placeholder) {
  if (typed.empty()) return false;
  const int length = ansiLength(typed);
  if (length < MIN_LENGTH || length > MAX_LENGTH) return false;
  return typed != placeholder;
}
