#pragma once
// Loaded resources by path, and the waiting lists of the loads in flight: a path has a list
// exactly while one load of it runs, so simultaneous requests share that load.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kx/base/loader/BackVO.h"

class LoadCache {
 public:
  std::unordered_map<std::string, LoadVOPtr> cacheMap;
  std::unordered_map<std::string, std::vector<BackVO>> loadMap;

  LoadVOPtr getCahce(std::string_view path) const;
  void pushCache(const LoadVOPtr& resource);
  LoadVOPtr removeCache(std::string_view path);

  const std::vector<BackVO>* getLoad(std::string_view path) const;
  void pushLoad(std::string_view path, LoadHandler rhand, LoadHandler fhand);
  std::optional<std::vector<BackVO>> removeLoad(std::string_view path);
  // Answers every waiter of the path in request order. With `remove` the list is gone before
  // the first callback, so a callback that asks for the path again starts afresh.
  void loadBack(std::string_view path, const LoadVOPtr& resource, bool success, bool remove = true);
};
