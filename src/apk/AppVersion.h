#pragma once
// Version texts of the client: dotted numbers, compared by the first three parts.

#include <cstdint>
#include <string>
#include <string_view>

class AppVersion {
 public:
  // The client's own version number.
  static std::string version();
  // True when `announced` is newer than `own`; an empty announcement counts as "0.0.0".
  static bool checkVesion(std::string_view announced, std::string_view own = version());
  // Parts weighted 1000000, 1000 and 1, held in 32 bits; a part without leading digits
  // makes the whole value 0.
  static std::int32_t value(std::string_view version);
};
