#pragma once
// A picture view that fills itself through the resource loader. Only the picture of the
// current url is ever shown, so a later path wins over an earlier one still loading.

#include <memory>
#include <string>

#include "runtime/display/Bitmap.h"

class KXBitmap : public rt::Bitmap {
 public:
  // Made shared: a load that answers after the view is gone must find it gone.
  static std::shared_ptr<KXBitmap> create(std::string url = {});

  const std::string& url() const { return url_; }
  void setUrl(std::string url);
  // Both scale factors.
  void scale(double s) {
    setScaleX(s);
    setScaleY(s);
  }
  void destory();

 private:
  std::string url_;
};
