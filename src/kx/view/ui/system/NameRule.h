#pragma once
// The length rule of names the player types for a role or a company: measured after the
// white space at both ends is removed, a double-byte character counting 2, any other 1.

#include <string>
#include <string_view>

class NameRule {
 public:
  static constexpr int MIN_LENGTH = 4;
  static constexpr int MAX_LENGTH = 16;

  // ASCII white space, the no-break space and the ideographic space, at both ends.
  static std::string_view trim(std::string_view text);
  // ASCII counts 1, every other character 2; a broken UTF-8 byte counts 1.
  static int ansiLength(std::string_view text);
  // True when the name may be sent: not empty once trimmed, 4 to 16 units long, and not the
  // input's placeholder.
  static bool accepted(std::string_view typed, std::string_view placeholder);
};
