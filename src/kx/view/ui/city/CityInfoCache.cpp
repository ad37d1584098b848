/*
 * Finds a place's figures by key; an entry stored at 23:50 counts as missing from 0:00, though it
 * stays in the map.
 */
#include "kx/view/ui/city/CityInfoCache.h"

#include "runtime/kit/Format.h"

std::optional<CityInfoCache::Entry> CityInfoCache::find(Key key, std::int64_t nowMs) const {
  const auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  if (static_cast<double>(nowMs) >= rt::nextLocalMidnight(static_cast<double>(it->second.timeMs))) return std::nullopt;
  return it->second;
}
