#pragma once
// The Android edition's platform adapter. Payments do nothing in this edition; the review
// link is the maker's home page, opened through the host's browser hook.

#include <functional>
#include <string>

#include "kx/base/API.h"

class APKPay : public API {
 public:
  using OpenUrl = std::function<void(const std::string&)>;

  explicit APKPay(OpenUrl openUrl = {}, std::string homePage = KX_HOME_PAGE)
      : openUrl_(std::move(openUrl)), homePage_(std::move(homePage)) {}

  void showPay() override {}
  std::string homePage() const override { return homePage_; }
  // The update notice arrives with the channel's server list; until that check is built the
  // start-up runs without it.
  void checkUpdate() override {}
  void goUserReviews() override {
    if (openUrl_) openUrl_(homePage_);
  }

 private:
  OpenUrl openUrl_;
  std::string homePage_;
};
