#pragma once
// The resource loader: relative paths under one prefix, versioned, cached by path.

#include <string_view>

#include "kx/base/loader/LoadVO.h"

class LoadCache;

class ILoaderManager {
 public:
  virtual ~ILoaderManager() = default;
  virtual LoadCache& cache() = 0;
  // Every callback gets one LoadVO whose url is the requested path. A cached resource is
  // answered inside the call; an empty path is never answered.
  virtual void loadText(std::string_view path, LoadHandler rhand, LoadHandler fhand = {}) = 0;
  virtual void loadByteArray(std::string_view path, LoadHandler rhand, LoadHandler fhand = {}) = 0;
  virtual void loadBitmapData(std::string_view path, LoadHandler rhand, LoadHandler fhand = {}) = 0;
  // UI packages: never cached, a new loader per request.
  virtual void loadSWF(std::string_view path, LoadHandler rhand, LoadHandler fhand = {}) = 0;
};
