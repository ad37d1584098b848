#pragma once
// An http or https address taken apart. parse() rejects anything else with a reason, so a bad
// server file gives a clear message instead of a request to a wrong place.

#include <optional>
#include <string>
#include <string_view>

namespace rt {

struct Url {
  std::string scheme;  // "http" or "https", lower case
  std::string host;    // lower case; an IPv6 address keeps its brackets
  int port = 0;        // the scheme's default when the address names none
  std::string path;    // begins with "/"; "/" when the address has none
  std::string query;   // after "?", without it; the fragment is dropped

  static std::optional<Url> parse(std::string_view text, std::string* error = nullptr);
  // The address again, the port only when not the default.
  std::string toString() const;
};

}  // namespace rt
