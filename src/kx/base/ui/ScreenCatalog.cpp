/*
 * Keeps the screen entries in one map sorted by name, which the static methods share.
 */
#include "kx/base/ui/ScreenCatalog.h"

#include <map>

namespace {

std::map<std::string, ScreenEntry, std::less<>>& catalogue() {
  // Built on first use, so it is ready even for a caller that runs during static initialisation.
  static std::map<std::string, ScreenEntry, std::less<>> entries;
  return entries;
}

}  // namespace

void ScreenCatalog::add(ScreenEntry entry) {
  // The key is a copy, because the stored entry needs its own name intact.
  std::string name = entry.name;
  catalogue().insert_or_assign(std::move(name), std::move(entry));
}

void ScreenCatalog::remove(std::string_view name) {
  if (auto it = catalogue().find(name); it != catalogue().end()) catalogue().erase(it);
}

const ScreenEntry* ScreenCatalog::find(std::string_view name) {
  auto it = catalogue().find(name);
  // The pointer is into the map and holds until that entry is removed.
  return it == catalogue().end() ? nullptr : &it->second;
}

std::vector<ScreenEntry> ScreenCatalog::entries() {
  std::vector<ScreenEntry> out;
  out.reserve(catalogue().size());
  for (const auto& [name, entry] : catalogue()) out.push_back(entry);
  return out;
}
