#pragma once
// The platform adapter: what differs between editions and channels (payment, home page,
// update check, review invitation). The edition installs one as AppUtil::api.

#include <string>

class PayVO;

class API {
 public:
  virtual ~API() = default;
  virtual void showPay() = 0;
  virtual void buy(const PayVO& item) = 0;
  virtual std::string homePage() const = 0;
  virtual void checkUpdate() = 0;
  virtual void goUserReviews() = 0;
  // Opens a web page in the device's browser; an edition without one ignores it.
  virtual void openPage(const std::string& /*url*/) {}
};
