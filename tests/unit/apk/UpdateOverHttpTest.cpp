// The update check against the stand-in's server list over loopback HTTP.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "apk/KXApkVersion.h"
#include "kx/base/KXFacade.h"
#include "kx/base/loader/KXFile.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "runtime/core/EventLoop.h"
#include "runtime/mvc/Mediator.h"
#include "runtime/net/HttpClient.h"
#include "standin/Standin.h"
#include "support/NotificationRecorder.h"

namespace {

struct Announced {
  const char* version;
  bool notice;
};

TEST(UpdateOverHttp, TheStandinsAnnouncedVersionDecides) {
  const Announced cases[] = {{"999.0.0", true}, {"0.0.1", false}};
  for (const auto& c : cases) {
    standin::Options options;
    options.clientVersion = c.version;
    standin::Standin server(options);
    ASSERT_GT(server.start(), 0);
    rt::EventLoop loop;
    rt::HttpClient http(loop);
    // The loop's waiting is done inside the HTTP client, so an idle loop still wakes for network
    // traffic.
    loop.setWaiter([&http](std::int64_t ms) { http.wait(ms); });
    KXFile::installFetch(KXFile::overHttp(http, 2000));
    AppUtil::facade = std::make_unique<KXFacade>();
    auto dialogs = std::make_shared<kxtest::NotificationRecorder>(std::vector<std::string>{Notis::UI_SHOW});
    AppUtil::facade->registerMediator(dialogs);

    // No notice button is pressed here, so the open and quit callbacks can stay empty.
    KXApkVersion::checkUP(server.serverListUrl(), {}, {});
    // Five seconds bound the wait, so a stalled transfer can't hang the test.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (http.active() > 0 && std::chrono::steady_clock::now() < end) loop.runOnce(true);
    // A finished transfer doesn't mean its answer has been handled; work still queued runs before
    // the dialogs are read.
    loop.runUntilIdle();
    EXPECT_EQ(dialogs->dialogs(), c.notice ? std::vector<std::string>{"@ui.new_version"} : std::vector<std::string>{})
        << c.version;

    // The installed fetch is built on this round's http, so it is taken out before that client and
    // its loop go out of scope.
    KXFile::installFetch({});
    AppUtil::reset();
    server.stop();
  }
}

}  // namespace
