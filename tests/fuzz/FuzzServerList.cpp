// The channel's server list and a game server's file, both from outside: the entries the
// sign-in offers, the gateway it keeps, and the update check with its notice. The kept file
// names the same gateway and keeps itself; the notice's button only ever opens a web page.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "apk/AppVersion.h"
#include "apk/KXApkVersion.h"
#include "kx/base/KXFacade.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DialogRecord.h"
#include "kx/view/state/login/ServerFile.h"
#include "kx/view/state/login/ServerVO.h"
#include "runtime/core/Log.h"
#include "runtime/kit/Url.h"
#include "runtime/mvc/Mediator.h"

namespace {

// Presses the button of every dialog shown, as a player would.
class Presser : public rt::Mediator {
 public:
  Presser() : Mediator("Presser") {}
  std::vector<std::string> listNotificationInterests() const override { return {Notis::UI_SHOW}; }
  void handleNotification(const rt::Notification& n) override {
    auto request = n.getBody().get<ScreenRequest>();
    if (!request) return;
    if (auto record = request->data.get<DialogRecord>(); record && record->rhand) record->rhand({});
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    rt::setLogSink([](std::string_view) {});
    return true;
  }();
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);

  for (const char* account : {"", "debug", "请输入"}) {
    for (const ServerVO& s : ServerVO::parseList(text, account)) (void)s.config.size();
  }

  const std::string gateway = ServerFile::gateway(text);
  const std::string kept = ServerFile::kept(text);
  if (ServerFile::gateway(kept) != gateway) std::abort();
  if (ServerFile::kept(kept) != kept) std::abort();

  (void)AppVersion::checkVesion(text);
  AppUtil::facade = std::make_unique<KXFacade>();
  AppUtil::facade->registerMediator(std::make_shared<Presser>());
  int quits = 0;
  KXApkVersion::listIn(
      text,
      [](const std::string& page) {
        if (!rt::Url::parse(page)) std::abort();
      },
      [&quits] { ++quits; });
  if (quits > 1) std::abort();
  AppUtil::reset();
  return 0;
}
