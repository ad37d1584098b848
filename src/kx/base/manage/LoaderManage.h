#pragma once
// The resource loader: a relative path becomes prefix + path + version suffix; texts, bytes
// and pictures are cached by path and simultaneous requests for one path share one load.
// UI packages are loaded fresh for every request.

#include <memory>
#include <string>

#include "kx/base/manage/ILoaderManager.h"
#include "kx/base/manage/LoadCache.h"
#include "runtime/io/FileReader.h"

class LoaderManage : public ILoaderManager {
 public:
  explicit LoaderManage(std::shared_ptr<rt::FileReader> reader, std::string prefix = "data/");

  std::string cdn;  // the prefix

  LoadCache& cache() override { return cache_; }
  void loadText(std::string_view path, LoadHandler rhand, LoadHandler fhand = {}) override;
  void loadByteArray(std::string_view path, LoadHandler rhand, LoadHandler fhand = {}) override;
  void loadBitmapData(std::string_view path, LoadHandler rhand, LoadHandler fhand = {}) override;
  void loadSWF(std::string_view path, LoadHandler rhand, LoadHandler fhand = {}) override;

  // prefix + versioned path.
  std::string address(std::string_view path) const;

 private:
  enum class Kind { Text, Bytes, Picture };
  void request(Kind kind, std::string_view path, LoadHandler rhand, LoadHandler fhand);
  void answer(const std::string& path, const LoadVOPtr& resource, bool success);

  std::shared_ptr<rt::FileReader> reader_;
  LoadCache cache_;
  // Loads that finish after the loader is gone answer nobody.
  std::shared_ptr<char> life_ = std::make_shared<char>();
};
