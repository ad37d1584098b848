/*
 * Answers a request from the cache, joins a load already running, or starts one, in that order.
 * The three cached kinds share request, whose completion callbacks build a LoadVO and pass it to
 * answer; loadSWF goes round both the cache and the waiting lists. Callbacks watch life_ through a
 * weak pointer, because a load may end after this object does.
 */
#include "kx/base/manage/LoaderManage.h"

#include "kx/base/loader/KXFile.h"
#include "kx/base/loader/KXLoader.h"
#include "kx/util/AppUtil.h"

LoaderManage::LoaderManage(std::shared_ptr<rt::FileReader> reader, std::string prefix)
    : cdn(std::move(prefix)), reader_(std::move(reader)) {}

// Only the load itself uses this address; cache entries, waiting lists and the LoadVO carry the
// bare path.
std::string LoaderManage::address(std::string_view path) const { return cdn + AppUtil::getVersion(path); }

void LoaderManage::loadText(std::string_view path, LoadHandler rhand, LoadHandler fhand) {
  request(Kind::Text, path, std::move(rhand), std::move(fhand));
}

void LoaderManage::loadByteArray(std::string_view path, LoadHandler rhand, LoadHandler fhand) {
  request(Kind::Bytes, path, std::move(rhand), std::move(fhand));
}

void LoaderManage::loadBitmapData(std::string_view path, LoadHandler rhand, LoadHandler fhand) {
  request(Kind::Picture, path, std::move(rhand), std::move(fhand));
}

void LoaderManage::request(Kind kind, std::string_view pathView, LoadHandler rhand, LoadHandler fhand) {
  if (pathView.empty()) return;
  const std::string path(pathView);
  if (LoadVOPtr cached = cache_.getCahce(path)) {
    if (rhand) rhand(cached);
    return;
  }
  // Read before pushLoad, which creates the list and would make every path look in flight.
  const bool inFlight = cache_.getLoad(path) != nullptr;
  // Registered before the load starts, so even an outcome delivered from inside start() would find
  // its waiters.
  cache_.pushLoad(path, std::move(rhand), std::move(fhand));
  if (inFlight) return;

  std::weak_ptr<char> alive = life_;
  if (kind == Kind::Picture) {
    // One body makes both callbacks: done(true) copies the bitmap, done(false) still yields a
    // LoadVO, with the path alone.
    auto done = [this, alive, path](bool ok) {
      return [this, alive, path, ok](const std::shared_ptr<KXLoader>& l) {
        if (alive.expired()) return;
        auto vo = std::make_shared<LoadVO>(path);
        if (ok) vo->bitmapData = l->bitmapData;
        answer(path, vo, ok);
      };
    };
    auto loader = std::make_shared<KXLoader>(reader_, address(path), done(true), done(false));
    loader->key = path;
    loader->start();
    return;
  }
  auto done = [this, alive, path](bool ok) {
    return [this, alive, path, ok](const std::shared_ptr<KXFile>& f) {
      if (alive.expired()) return;
      answer(path, std::make_shared<LoadVO>(path, ok ? f->data : rt::Value()), ok);
    };
  };
  std::shared_ptr<KXFile> file = kind == Kind::Text
                                     ? std::make_shared<KXFile>(reader_, address(path), done(true), done(false))
                                     : std::make_shared<KXByteArray>(reader_, address(path), done(true), done(false));
  file->key = path;
  file->start();
}

void LoaderManage::answer(const std::string& path, const LoadVOPtr& resource, bool success) {
  // Cached before the waiters run, so a callback that asks for this path again is answered from
  // the cache instead of starting another load. A failure is not cached, and the next request
  // tries afresh.
  if (success) cache_.pushCache(resource);
  cache_.loadBack(path, resource, success);
}

void LoaderManage::loadSWF(std::string_view pathView, LoadHandler rhand, LoadHandler fhand) {
  if (pathView.empty()) return;
  const std::string path(pathView);
  std::weak_ptr<char> alive = life_;
  auto done = [alive, path](LoadHandler cb) {
    return [alive, path, cb = std::move(cb)](const std::shared_ptr<KXLoader>& l) {
      if (alive.expired() || !cb) return;
      auto vo = std::make_shared<LoadVO>(path);
      // Set on failure too, so the failure handler can also reach the loader.
      vo->loader = l;
      cb(vo);
    };
  };
  auto loader = std::make_shared<KXLoader>(reader_, address(path), done(std::move(rhand)), done(std::move(fhand)));
  loader->key = path;
  loader->start();
}
