/*
 * Puts one bitmap into the view's container and fills it when a load replies. The setters build a
 * resource path and go through setUrl(), which needs a bound container: without a bitmap the
 * request is dropped, not remembered. pending_ ties a reply to the latest request.
 */
#include "kx/base/ui/UIImage.h"

#include "kx/base/manage/ILoaderManager.h"
#include "kx/util/AppUtil.h"
#include "kx/util/VOUtil.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObjectContainer.h"

void UIImage::setViewComponent(rt::Any view) {
  if (bitmap_ && bitmap_->parent()) bitmap_->parent()->removeChild(bitmap_.get());
  UIControl::setViewComponent(std::move(view));
  auto box = container();
  if (!box) {
    bitmap_.reset();
    size_ = -1;
    return;
  }
  // Measured before the children are removed, because the placeholder art is what gives the
  // container its width.
  size_ = box->width();
  box->removeChildren();
  if (!bitmap_) bitmap_ = std::make_shared<rt::Bitmap>(nullptr, true);
  box->addChild(bitmap_);
}

void UIImage::setUrl(const std::string& path) {
  if (!bitmap_) return;
  if (path.empty()) {
    // A reply still on its way must not refill a slot that was cleared.
    pending_.clear();
    bitmap_->setBitmapData(nullptr);
    return;
  }
  url_ = path;
  pending_ = path;
  if (!AppUtil::load) return;
  std::weak_ptr<int> alive = alive_;
  AppUtil::load->loadBitmapData(path, [this, alive](const LoadVOPtr& vo) {
    // alive is tested first, since the other checks read members of a slot that may be gone. If
    // "a" and then "b" are requested, a late reply for "a" differs from pending_ and is dropped.
    if (alive.expired() || !bitmap_ || !vo || vo->url != pending_ || !vo->bitmapData) return;
    bitmap_->setBitmapData(vo->bitmapData);
    bitmap_->setSmoothing(true);
    // One factor serves both axes, keeping proportions: a 60 wide slot and a 120 wide picture give
    // 0.5.
    double s = size_ > 0 && vo->bitmapData->width() > 0 ? size_ / vo->bitmapData->width() : 1;
    bitmap_->setScaleX(s);
    bitmap_->setScaleY(s);
  });
}

void UIImage::setHeadID(int id) {
  setData(rt::Any(id));
  setUrl(id == -1 ? "res/img/head/defalut.jpg" : VOUtil::format("res/img/head/{0}.jpg", {id}));
}

void UIImage::setItem(int id) {
  setData(rt::Any(id));
  setUrl(VOUtil::format("res/img/goods/{0}.jpg", {std::max(id, 0)}));
}

void UIImage::setGoodsType(int id) {
  setData(rt::Any(id));
  setUrl(VOUtil::format("res/img/goods/{0}.jpg", {std::max(id, 0)}));
}

void UIImage::setOther(int code) {
  // The three tiers of talent book share the pictures of their items.
  int picture = code == -11 ? 5010001 : code == -12 ? 5020001 : code == -13 ? 5030001 : code;
  setUrl(VOUtil::format("res/img/goods/{0}.jpg", {picture}));
}

void UIImage::setSearchIcon(const std::string& icon) { setUrl(VOUtil::format("res/img/goods/{0}.jpg", {icon})); }

void UIImage::setWork(const std::string& work) { setUrl(VOUtil::format("res/img/goods/{0}.jpg", {work})); }

void UIImage::setVipIcon(const std::string& icon) { setUrl(VOUtil::format("res/img/vip/{0}.png", {icon})); }
