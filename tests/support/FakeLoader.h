/*
 * Turns the four load calls into entries of one list, each with its kind, path and both handlers,
 * and runs no handler itself. A test reads the list, or the paths of one kind, and calls the
 * stored handlers when it wants a load to end.
 */
#pragma once
// A resource loader that keeps every request until the test answers it.

#include <string>
#include <vector>

#include "kx/base/manage/ILoaderManager.h"
#include "kx/base/manage/LoadCache.h"

namespace kxtest {

class FakeLoader : public ILoaderManager {
 public:
  struct Request {
    std::string kind, path;
    LoadHandler rhand, fhand;
  };
  std::vector<Request> requests;

  LoadCache& cache() override { return cache_; }
  void loadText(std::string_view p, LoadHandler r, LoadHandler f) override { keep("text", p, r, f); }
  void loadByteArray(std::string_view p, LoadHandler r, LoadHandler f) override { keep("bytes", p, r, f); }
  void loadBitmapData(std::string_view p, LoadHandler r, LoadHandler f) override { keep("bitmap", p, r, f); }
  void loadSWF(std::string_view p, LoadHandler r, LoadHandler f) override { keep("swf", p, r, f); }

  // Answered requests are still listed, since nothing in this class removes an entry.
  std::vector<std::string> paths(const std::string& kind) const {
    std::vector<std::string> out;
    for (const auto& r : requests)
      if (r.kind == kind) out.push_back(r.path);
    return out;
  }

 private:
  // The path is copied because a string_view need not outlive the call. The handlers are by-value
  // parameters of the load methods, so they can be moved from.
  void keep(const char* kind, std::string_view p, LoadHandler& r, LoadHandler& f) {
    requests.push_back({kind, std::string(p), std::move(r), std::move(f)});
  }
  LoadCache cache_;
};

}  // namespace kxtest
