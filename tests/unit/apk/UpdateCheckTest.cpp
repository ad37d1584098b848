/*
 * Runs the update check on a server list held in memory and looks at what it asks for: a dialog, a
 * page to open, a quit. A test puts the list text into served, calls checkUP, then deliver(),
 * which hands over the waiting download answer. The notice reaches the recorder through the facade
 * as a screen request, while the page and quit callbacks just record that they were called.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "apk/APKPay.h"
#include "apk/AppVersion.h"
#include "apk/KXApkVersion.h"
#include "kx/base/Edition.h"
#include "kx/base/KXFacade.h"
#include "kx/base/PayVO.h"
#include "kx/base/loader/KXFile.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "runtime/core/Log.h"
#include "runtime/mvc/Mediator.h"
#include "support/FakeDownloads.h"
#include "support/NotificationRecorder.h"

namespace {

using kxtest::FakeDownloads;

class UpdateCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    AppUtil::facade = std::make_unique<KXFacade>();
    recorder = std::make_shared<kxtest::NotificationRecorder>(std::vector<std::string>{Notis::UI_SHOW});
    AppUtil::facade->registerMediator(recorder);
  }
  void TearDown() override { AppUtil::reset(); }
  void deliver() {
    // The queue is emptied before the answers run, so a download started by an answer waits for
    // the next deliver() and doesn't disturb this loop.
    auto now = std::move(pending);
    for (auto& p : now) p();
  }
  static std::string list(const std::string& version) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<serverlist><server><id>1</id><name>a</name>"
           "<config>http://h/s.xml</config></server><account>debug</account>" +
           (version.empty() ? std::string() : "<version>" + version + "</version>") +
           "<android>http://h/client.apk</android></serverlist>";
  }
  std::shared_ptr<kxtest::NotificationRecorder> recorder;  // the dialogs asked for
  std::vector<std::function<void()>> pending;
  // Answers later, like a real download: the test runs them with deliver().
  FakeDownloads web{[this](std::function<void()> answer) { pending.push_back(std::move(answer)); }};
  // These two are references into web, so web has to be declared above them.
  std::map<std::string, std::string>& served = web.served;
  std::vector<std::string>& requested = web.requested;
  std::vector<std::string> opened;
  int quits = 0;
  KXApkVersion::OpenUrl openUrl = [this](const std::string& u) { opened.push_back(u); };
  KXApkVersion::Quit quit = [this] { ++quits; };
};

TEST_F(UpdateCheck, NewerVersionShowsTheNoticeWhoseButtonOpensThePageAndQuits) {
  // By the weights of AppVersion::value this reads 999 * 1000000 = 999000000, still inside 32
  // bits.
  served["http://h/list.xml"] = list("999.0.0");
  KXApkVersion::checkUP("http://h/list.xml", openUrl, quit);
  EXPECT_TRUE(recorder->dialogRecords().empty());  // not before the file is in
  deliver();
  ASSERT_EQ(recorder->dialogRecords().size(), 1u);
  const DialogRecord d = recorder->dialogRecords()[0];
  EXPECT_EQ(d.type, DialogRecord::MESSAGE);
  EXPECT_EQ(d.content, "@ui.new_version");
  EXPECT_EQ(d.btn3, "@ui.new_version_down");
  EXPECT_TRUE(opened.empty());
  d.rhand({});
  EXPECT_EQ(opened, std::vector<std::string>{"http://h/client.apk"});
  EXPECT_EQ(quits, 1);
}

TEST_F(UpdateCheck, TheNoticeOpensOnlyAWebPage) {
  std::vector<std::string> logged;
  rt::LogSink before = rt::setLogSink([&](std::string_view line) { logged.emplace_back(line); });
  struct Case {
    const char* page;
    bool opened;
  };
  const Case cases[] = {
      {"https://h/client.apk", true}, {"HTTP://h/client.apk", true},  {"file:///etc/passwd", false},
      {"/etc/passwd", false},         {"javascript:alert(1)", false}, {"intent://h#Intent;end", false},
      {"http://h/a b", false},
  };
  for (const Case& c : cases) {
    served["http://h/list.xml"] =
        std::string("<serverlist><version>999.0.0</version><android>") + c.page + "</android></serverlist>";
    // Recorder, lists and counter outlive a round, so they are emptied to make the expectations
    // count this case alone.
    recorder->clear();
    opened.clear();
    logged.clear();
    quits = 0;
    KXApkVersion::checkUP("http://h/list.xml", openUrl, quit);
    deliver();
    ASSERT_EQ(recorder->dialogRecords().size(), 1u) << c.page;
    recorder->dialogRecords()[0].rhand({});
    EXPECT_EQ(opened, c.opened ? std::vector<std::string>{c.page} : std::vector<std::string>{}) << c.page;
    EXPECT_EQ(logged.size(), c.opened ? 0u : 1u) << c.page;
    EXPECT_EQ(quits, 1) << c.page;
  }
  rt::setLogSink(before);
}

TEST_F(UpdateCheck, NoNoticeWithoutANewerVersion) {
  // In turn: the client's own version, no version element, a version no higher than its own, text
  // that isn't XML, and an empty file.
  const std::string listed[] = {list(AppVersion::version()), list(""), list("0.0.1"), "not xml <", ""};
  for (const auto& text : listed) {
    served["http://h/list.xml"] = text;
    KXApkVersion::checkUP("http://h/list.xml", openUrl, quit);
    deliver();
    EXPECT_TRUE(recorder->dialogRecords().empty()) << text;
  }
  // Five downloads for five texts show that the silence comes from what was read, not from a check
  // that didn't start.
  EXPECT_EQ(requested.size(), 5u);
}

TEST_F(UpdateCheck, FailedDownloadEndsSilently) {
  KXApkVersion::checkUP("http://h/missing.xml", openUrl, quit);
  deliver();
  EXPECT_TRUE(recorder->dialogRecords().empty());
  EXPECT_EQ(quits, 0);
}

TEST_F(UpdateCheck, DevelopmentRunMakesNoDownload) {
  AppUtil::debug = true;
  served["http://h/list.xml"] = list("999.0.0");
  KXApkVersion::checkUP("http://h/list.xml", openUrl, quit);
  deliver();
  // The empty request list shows that the check stops before the download, not just before the
  // notice.
  EXPECT_TRUE(requested.empty());
  EXPECT_TRUE(recorder->dialogRecords().empty());
}

TEST_F(UpdateCheck, AdapterChecksTheChannelListAndOpensTheHomePage) {
  APKPay pay(openUrl, quit);
  pay.checkUpdate();
  EXPECT_EQ(requested, std::vector<std::string>{Edition::SERVER_LIST});
  pay.showPay();
  pay.buy(PayVO("1", "钻石", 6, 60, 6));
  pay.goUserReviews();
  // Three calls leave one entry, so just one of them opens the page.
  EXPECT_EQ(opened, std::vector<std::string>{Edition::HOME_PAGE});
  EXPECT_EQ(pay.homePage(), Edition::HOME_PAGE);
}

}  // namespace
