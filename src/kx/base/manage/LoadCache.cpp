/*
 * Holds two maps keyed by path: finished resources, and the handlers waiting on a load that is
 * still running. A loader looks for the resource first, then for a waiting list, then adds its own
 * handlers; loadBack later takes that list and answers it. The maps are independent, so storing a
 * resource answers nobody by itself.
 */
#include "kx/base/manage/LoadCache.h"

LoadVOPtr LoadCache::getCahce(std::string_view path) const {
  auto it = cacheMap.find(std::string(path));
  return it == cacheMap.end() ? nullptr : it->second;
}

void LoadCache::pushCache(const LoadVOPtr& resource) {
  // A null resource is ignored; one with a known url replaces the earlier entry.
  if (resource) cacheMap[resource->url] = resource;
}

LoadVOPtr LoadCache::removeCache(std::string_view path) {
  auto it = cacheMap.find(std::string(path));
  if (it == cacheMap.end()) return nullptr;
  LoadVOPtr out = std::move(it->second);
  cacheMap.erase(it);
  return out;
}

const std::vector<BackVO>* LoadCache::getLoad(std::string_view path) const {
  auto it = loadMap.find(std::string(path));
  // Points into the map, so it holds only until this path's list is removed.
  return it == loadMap.end() ? nullptr : &it->second;
}

void LoadCache::pushLoad(std::string_view path, LoadHandler rhand, LoadHandler fhand) {
  loadMap[std::string(path)].push_back(BackVO{std::move(rhand), std::move(fhand)});
}

std::optional<std::vector<BackVO>> LoadCache::removeLoad(std::string_view path) {
  auto it = loadMap.find(std::string(path));
  if (it == loadMap.end()) return std::nullopt;
  std::vector<BackVO> out = std::move(it->second);
  loadMap.erase(it);
  return out;
}

void LoadCache::loadBack(std::string_view path, const LoadVOPtr& resource, bool success, bool remove) {
  auto it = loadMap.find(std::string(path));
  if (it == loadMap.end()) return;
  // A copy either way: callbacks may add to or remove the list while we walk it.
  std::vector<BackVO> waiters = remove ? std::move(it->second) : it->second;
  if (remove) loadMap.erase(it);
  for (const BackVO& b : waiters) success ? b.callRhand(resource) : b.callFahnd(resource);
}
