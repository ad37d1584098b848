#pragma once
// The Android edition's platform adapter. Payments do nothing in this edition; the review
// link is the maker's home page. Pages open and the client quits through the host's hooks.

#include <functional>
#include <string>

#include "kx/base/API.h"

class APKPay : public API {
 public:
  using OpenUrl = std::function<void(const std::string&)>;
  using Quit = std::function<void()>;

  explicit APKPay(OpenUrl openUrl = {}, Quit quit = {});

  void showPay() override {}
  void buy(const PayVO&) override {}
  std::string homePage() const override;
  void checkUpdate() override;
  void goUserReviews() override;
  void openPage(const std::string& url) override;

 private:
  OpenUrl openUrl_;
  Quit quit_;
};
