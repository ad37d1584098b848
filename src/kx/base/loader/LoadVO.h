#pragma once
// One loaded resource, as the loader hands it to its callers and keeps it in its cache.

#include <functional>
#include <memory>
#include <string>

#include "runtime/core/Value.h"

class KXLoader;
namespace rt {
class BitmapData;
}

class LoadVO {
 public:
  explicit LoadVO(std::string path = {}, rt::Value content = {}) : url(std::move(path)), data(std::move(content)) {}

  std::string url;                             // the requested path, without prefix or version: the cache key
  rt::Value data;                              // text or bytes
  std::shared_ptr<rt::BitmapData> bitmapData;  // pictures
  std::shared_ptr<KXLoader> loader;            // UI packages: the loader with its content

  rt::ByteArray* byteArray() const { return data.asBytes(); }
  // The resource as text: bytes are inflated first when they are zlib data (in place, so
  // it happens once), then read as UTF-8 without a byte-order mark.
  std::string text();
};

using LoadVOPtr = std::shared_ptr<LoadVO>;
using LoadHandler = std::function<void(const LoadVOPtr&)>;
