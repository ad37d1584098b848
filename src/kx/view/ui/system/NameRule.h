#pragma once
// The length rule of names the player types for a role or a company: measured as typed, white
// space at either end included, a double-byte character counting 2, any other 1. The name goes
// to the server as typed too, so what is measured is what is sent.

#include <string_view>

class NameRule {
 public:
  static constexpr int MIN_LENGTH = 4;
  static constexpr int MAX_LENGTH = 16;

  // ASCII counts 1, every other character 2; a broken UTF-8 byte counts 1.
  static int ansiLength(std::string_view text);
  // True when the name may be sent: not empty, 4 to 16 units long, and not the input's
  // placeholder.
  static bool accepted(std::string_view typed, std::string_view placeholder);
};
