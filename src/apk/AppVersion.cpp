/*
 * Turns a dotted version text into one integer and compares two texts by those integers.
 */
#include "apk/AppVersion.h"

#include <array>

std::string AppVersion::version() { return KX_APP_VERSION; }

bool AppVersion::checkVesion(std::string_view announced, std::string_view own) {
  if (announced.empty()) announced = "0.0.0";
  return value(own) < value(announced);
}

std::int32_t AppVersion::value(std::string_view text) {
  // Each part has room for three digits: "1.2.3" gives 1002003, while "0.1000.0" equals "1.0.0".
  static constexpr std::array<std::uint32_t, 3> weights{1000000, 1000, 1};
  // Unsigned arithmetic wraps like the 32-bit sum it stands for, without overflow.
  std::uint32_t sum = 0;
  std::size_t start = 0;
  for (std::size_t part = 0; part < weights.size(); ++part) {
    std::string_view piece;
    if (start <= text.size()) {
      const auto dot = text.find('.', start);
      piece = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
      // After the last part, start lies beyond the text, so "1.2" gets "0" as its third part;
      // "1.2." still has an empty third part and returns 0.
      start = dot == std::string_view::npos ? text.size() + 1 : dot + 1;
    } else {
      piece = "0";  // missing parts count 0
    }
    if (piece.empty() || piece[0] < '0' || piece[0] > '9') return 0;
    std::uint32_t number = 0;
    // Digits count up to the first other character, so "3b7" reads as 3.
    for (char c : piece) {
      if (c < '0' || c > '9') break;
      number = number * 10 + static_cast<std::uint32_t>(c - '0');
    }
    sum += number * weights[part];
  }
  return static_cast<std::int32_t>(sum);
}
