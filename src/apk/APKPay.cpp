/*
 * Passes platform requests on to the two host hooks kept since construction; an empty open hook is
 * skipped here, while the update check receives both untested.
 */
#include "apk/APKPay.h"

#include "apk/KXApkVersion.h"
#include "kx/base/Edition.h"

APKPay::APKPay(OpenUrl openUrl, Quit quit) : openUrl_(std::move(openUrl)), quit_(std::move(quit)) {}

std::string APKPay::homePage() const { return Edition::HOME_PAGE; }

void APKPay::checkUpdate() { KXApkVersion::checkUP(Edition::SERVER_LIST, openUrl_, quit_); }

void APKPay::goUserReviews() {
  if (openUrl_) openUrl_(homePage());
}

void APKPay::openPage(const std::string& url) {
  if (openUrl_) openUrl_(url);
}
