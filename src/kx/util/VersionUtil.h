#pragma once
// Resource versions: every managed path is addressed with "?v=" and its version, so a new
// version of a file on the server is never served from a stale cache.

#include <string>
#include <string_view>
#include <unordered_map>

#include "runtime/core/Clock.h"

class VersionUtil {
 public:
  explicit VersionUtil(const rt::Clock& clock = rt::SystemClock::instance()) : clock_(clock) {}

  std::unordered_map<std::string, std::string> map;

  // The path with its version suffix; in debug the current time, so nothing is cached.
  std::string get(std::string_view path) const;
  std::string cdnVersion(std::string_view key) const;
  void setCdnVersion(std::string_view path, std::string version);

  // "res/lang/cn/ui.txt" gives "res-lang-cn-ui.txt".
  static std::string key(std::string_view path);

 private:
  const rt::Clock& clock_;
};
