#pragma once
// A picture slot: an empty frame or placeholder of the art whose width fixes the picture's
// width. Only the latest requested picture is ever shown.

#include <memory>
#include <string>

#include "kx/base/ui/UIControl.h"

namespace rt {
class Bitmap;
}

class UIImage : public UIControl {
 public:
  using UIControl::UIControl;

  void setViewComponent(rt::Any view) override;

  double size() const { return size_; }
  const std::shared_ptr<rt::Bitmap>& bitmap() const { return bitmap_; }
  const std::string& url() const { return url_; }
  // Loads and shows the picture at a resource path; an empty path clears the slot.
  void setUrl(const std::string& path);

  void setHeadID(int id);
  void setItem(int id);
  void setGoodsType(int id);
  void setOther(int code);
  void setSearchIcon(const std::string& icon);
  void setWork(const std::string& work);
  void setVipIcon(const std::string& icon);

 private:
  double size_ = -1;
  std::shared_ptr<rt::Bitmap> bitmap_;
  std::string url_;
  std::string pending_;  // the path whose picture may still be shown
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
