/*
 * Requests a picture by path and shows it only if the view still exists and still wants that path
 * when the answer comes.
 */
#include "kx/base/loader/KXBitmap.h"

#include "kx/base/manage/ILoaderManager.h"
#include "kx/util/AppUtil.h"
#include "runtime/display/DisplayObjectContainer.h"

std::shared_ptr<KXBitmap> KXBitmap::create(std::string url) {
  auto b = std::make_shared<KXBitmap>();
  b->setUrl(std::move(url));
  return b;
}

void KXBitmap::setUrl(std::string url) {
  url_ = std::move(url);
  if (url_.empty() || !AppUtil::load) return;
  std::weak_ptr<rt::DisplayObject> weak = weak_from_this();
  AppUtil::load->loadBitmapData(url_, [weak](const LoadVOPtr& res) {
    auto alive = weak.lock();
    auto* self = static_cast<KXBitmap*>(alive.get());
    // If "a" and then "b" are requested, a late "a" no longer matches url_ and is dropped.
    if (!self || !res || res->url != self->url_) return;
    self->setSmoothing(true);
    self->setBitmapData(res->bitmapData);
  });
}

void KXBitmap::destory() {
  if (auto* p = parent()) p->removeChild(this);
  setBitmapData(nullptr);
  // With the path cleared, a picture still on its way no longer matches.
  url_.clear();
}
