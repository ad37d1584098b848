/*
 * Builds versioned resource addresses; get and setCdnVersion both pass the path through key, so
 * they meet at the same map entry.
 */
#include "kx/util/VersionUtil.h"

#include <algorithm>

#include "kx/util/AppUtil.h"

std::string VersionUtil::key(std::string_view path) {
  std::string k(path);
  // Slashes win: "a/b\c" gives "a-b\c"; backslashes are replaced only in a path without any slash.
  if (k.find('/') != std::string::npos) {
    std::replace(k.begin(), k.end(), '/', '-');
  } else {
    std::replace(k.begin(), k.end(), '\\', '-');
  }
  return k;
}

std::string VersionUtil::get(std::string_view path) const {
  if (path.empty()) return {};
  std::string out(path);
  out += "?v=";
  out += AppUtil::debug ? std::to_string(clock_.wallMs()) : cdnVersion(key(path));
  return out;
}

std::string VersionUtil::cdnVersion(std::string_view k) const {
  auto it = map.find(std::string(k));
  return it == map.end() ? "0" : it->second;
}

void VersionUtil::setCdnVersion(std::string_view path, std::string version) { map[key(path)] = std::move(version); }
