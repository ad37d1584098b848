/*
 * Runs whole starts of the game against a temporary storage file and checks the resulting state:
 * the review invitation, screen measuring, shared services, return to sign-in, dialog records and
 * a failed load. The fixture's startGame() builds a game on a manual clock and drains the event
 * loop, so a test can check results as soon as it returns. A recorder registered at the end of
 * TestGame::start() hears the notifications, and URLs the game opens land in a global list. Since
 * AppUtil is global, each start first tears down the previous game. The last test needs none of
 * this and runs one command on a bare facade.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "apk/APKGame.h"
#include "kx/base/API.h"
#include "kx/base/KXFacade.h"
#include "kx/base/manage/ILoaderManager.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/control/ExitLoginCommand.h"
#include "kx/control/StartupCommand.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/util/TweenUtil.h"
#include "kx/util/VersionUtil.h"
#include "kx/view/MainMediator.h"
#include "kx/view/state/login/LoginForTovrelMediator.h"
#include "runtime/display/Stage.h"
#include "runtime/io/FileReader.h"
#include "runtime/io/LocalStorage.h"
#include "runtime/kit/Tweens.h"
#include "runtime/mvc/Mediator.h"
#include "support/NotificationRecorder.h"

namespace {

// Hears what start-up shows, from the edition's start on.
std::shared_ptr<kxtest::NotificationRecorder> spy;
// URLs passed to the device's openUrl, in order. It outlives a start and a test, so a test that
// checks it clears it first.
std::vector<std::string> opened;

class TestGame : public APKGame {
 public:
  using APKGame::APKGame;
  // The spy can only register once the base start has set up AppUtil::facade. Notifications sent
  // before that point are not recorded.
  void start() override {
    APKGame::start();
    spy = std::make_shared<kxtest::NotificationRecorder>(
        std::vector<std::string>{Notis::UI_SHOW, Notis::STATE_CHANGE, Notis::EXIT_LOGIN}, "StartupSpy");
    AppUtil::facade->registerMediator(spy);
  }
};

// The directory lasts for one test while games come and go inside it, so a start counter written
// by one startGame() is found by the next.
class Startup : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id plus test name keeps test processes running at the same time out of each other's
    // storage file.
    dir_ = std::filesystem::temp_directory_path() / ("kx_start_" + std::to_string(::getpid()) + "_" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    // Tweens run on the fixture's own loop and manual clock, so they do not depend on real time.
    TweenUtil::install(loop_, tweens_);
  }
  void TearDown() override {
    stopGame();
    std::filesystem::remove_all(dir_);
  }

  // One start of the application, as a fresh process would do it, on the same storage file.
  void startGame(int width = 1024, int height = 768, std::string prefix = "data/") {
    // Start-up must find no services of the previous game, or AppUtil would still hold its facade
    // and loaders.
    stopGame();
    BaseGame::Device d;
    d.loop = &loop_;
    d.files = std::make_shared<rt::FileReader>(loop_, KX_SOURCE_DIR);
    // A new storage object on the old file: values reach the next start only if they were written
    // to disk.
    d.storage = std::make_shared<rt::LocalStorage>(dir_ / "store.json");
    d.screenWidth = width;
    d.screenHeight = height;
    d.openUrl = [](const std::string& url) { opened.push_back(url); };
    // Keeps the reason of the latest failure. It is not cleared by a new start.
    d.fail = [this](const std::string& why) { failure_ = why; };
    game_ = std::make_shared<TestGame>(d, std::move(prefix));
    stage_->addChild(game_);
    game_->init();
    // Loading happens on the loop, so init() alone is not enough: the common files are in and the
    // state is shown only after this.
    loop_.runUntilIdle();
  }
  // Also works when no game is running, which is the case at the first start. Dropping the spy
  // here means that a start that never reaches TestGame::start() leaves it null instead of showing
  // old records.
  void stopGame() {
    AppUtil::reset();
    spy.reset();
    if (game_) stage_->removeChild(game_);
    game_.reset();
  }
  // Reads the file afresh, independent of the running game's storage object, so the tests see what
  // was really saved.
  rt::LocalStorage storage() const { return rt::LocalStorage(dir_ / "store.json"); }

  rt::ManualClock clock_;
  // Loop and tweens take references to the member before them, so the declaration order clock,
  // loop, tweens must stay.
  rt::EventLoop loop_{clock_};
  rt::Tweens tweens_{loop_};
  std::shared_ptr<rt::Stage> stage_ = std::make_shared<rt::Stage>(1024, 768);
  std::filesystem::path dir_;
  std::shared_ptr<TestGame> game_;
  std::string failure_;
};

// Dereferences the spy, so callers assert first that the start got far enough to create it.
bool invited() {
  for (const auto& d : spy->dialogRecords())
    if (d.content == "@ui.reviews") return true;
  return false;
}

// Six starts on one storage file. Starts 1 and 2 stay quiet, start 3 invites and is declined,
// start 4 invites again and is accepted, and starts 5 and 6 stay quiet because the acceptance was
// stored.
TEST_F(Startup, InvitesToReviewFromTheThirdStartUntilAccepted) {
  struct Case {
    int start;
    bool invited;
    bool accept;
  } cases[] = {{1, false, false}, {2, false, false}, {3, true, false},
               {4, true, true},   {5, false, false}, {6, false, false}};
  for (const auto& c : cases) {
    opened.clear();
    startGame();
    ASSERT_TRUE(spy) << "start " << c.start;
    EXPECT_EQ(storage().getInt(StartupCommand::START_COUNT), c.start);
    EXPECT_EQ(invited(), c.invited) << "start " << c.start;
    // Shown over the sign-in state: the state came first.
    auto main = AppUtil::facade->retrieveMediatorAs<MainMediator>(MainMediator::NAME);
    ASSERT_NE(main, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<LoginForTovrelMediator>(main->state()), nullptr);
    EXPECT_EQ(AppUtil::facade->hasMediator("UIShowTip"), c.invited);
    if (c.invited) {
      // A copy, so that the record and its handlers stay intact while a handler runs.
      const DialogRecord d = spy->dialogRecords().back();
      EXPECT_EQ(d.type, DialogRecord::CONFIRM);
      EXPECT_EQ(AppUtil::getLang(d.content), "亲，您看你提喜欢我们的游戏，来评价一下吧，给我们无限动力！");
      EXPECT_EQ(AppUtil::getLang(d.btn1), "确定");
      EXPECT_EQ(AppUtil::getLang(d.btn2), "取消");
      if (c.accept) {
        ASSERT_TRUE(d.rhand);
        d.rhand(rt::Any());
        EXPECT_EQ(opened, (std::vector<std::string>{AppUtil::api->homePage()}));
      } else if (d.rhand2) {
        d.rhand2(rt::Any());  // the second button stores nothing
      }
    }
    // Read after the buttons were used: declining at start 3 leaves the flag false, accepting at
    // start 4 sets it, and it is still set at starts 5 and 6.
    EXPECT_EQ(storage().getBool(StartupCommand::HAD_REVIEWS), c.start >= 4) << "start " << c.start;
  }
}

// The longer side becomes the width, and the scale is the smaller ratio to 1024x768. For 720x1280
// the size is 1280x720, the ratios are 1.25 and 0.9375, and the scale is 0.9375.
TEST_F(Startup, MeasuresTheScreenInLandscape) {
  struct Case {
    int w, h;
    double width, height, scale;
  } cases[] = {
      {768, 1024, 1024, 768, 1}, {1024, 768, 1024, 768, 1}, {512, 384, 512, 384, 0.5}, {720, 1280, 1280, 720, 0.9375}};
  for (const auto& c : cases) {
    startGame(c.w, c.h);
    EXPECT_EQ(AppUtil::size, (rt::Rect{0, 0, c.width, c.height})) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(AppUtil::scale, c.scale) << c.w << "x" << c.h;
  }
}

TEST_F(Startup, SharedServicesAreUpAndASecondInitChangesNothing) {
  EXPECT_EQ(AppUtil::getVersion("xml/db.zip"), "xml/db.zip");  // no version table before start-up
  startGame(1280, 720);
  ASSERT_TRUE(AppUtil::facade && AppUtil::load && AppUtil::lang && AppUtil::version && AppUtil::api);
  EXPECT_FALSE(AppUtil::debug);
  EXPECT_EQ(AppUtil::getVersion("xml/db.zip"), "xml/db.zip?v=0");
  EXPECT_EQ(AppUtil::getLang("@ui.tip_close3"), "关闭");
  for (const char* name : {Notis::INIT_GAME, Notis::EXIT_LOGIN, Notis::AMF_CMD_UPDATE, "InitPlayerListCommand"})
    EXPECT_TRUE(AppUtil::facade->hasCommand(name)) << name;
  EXPECT_TRUE(AppUtil::facade->hasMediator("MainMediator"));

  // The addresses are noted because a second init that rebuilt a service would otherwise go
  // unnoticed: the new object would answer the same questions.
  KXFacade* facade = AppUtil::facade.get();
  ILoaderManager* load = AppUtil::load.get();
  Lang* lang = AppUtil::lang.get();
  // The arguments differ from those of the first start on purpose. If init took them, the scale
  // would no longer be the 0.9375 that 1280x720 gives.
  AppUtil::init(rt::Any(), nullptr, 3);
  EXPECT_EQ(AppUtil::facade.get(), facade);
  EXPECT_EQ(AppUtil::load.get(), load);
  EXPECT_EQ(AppUtil::lang.get(), lang);
  EXPECT_DOUBLE_EQ(AppUtil::scale, 0.9375);
}

TEST_F(Startup, ExitLoginBringsBackSignInAndKeepsThePlayer) {
  startGame();
  rt::Value info = rt::Value::object();
  info.set("player_name", "阿明");
  auto user = std::make_shared<UserProxy>(info);
  // A value to lose: a reset of the player model, as the generic command does it, would not leave
  // the 4 in place.
  user->filmCon = 4;
  AppUtil::facade->registerProxy(user);
  auto before = AppUtil::facade->retrieveMediator(LoginForTovrelMediator::NAME);
  spy->clear();
  AppUtil::send(Notis::EXIT_LOGIN);
  // The state change comes first because the command sends it while it handles EXIT_LOGIN, before
  // that notification reaches the spy.
  EXPECT_EQ(spy->names(), (std::vector<std::string>{Notis::STATE_CHANGE, Notis::EXIT_LOGIN}));
  auto after = AppUtil::facade->retrieveMediator(LoginForTovrelMediator::NAME);
  ASSERT_NE(after, nullptr);
  EXPECT_NE(after, before);  // a fresh sign-in state
  EXPECT_EQ(user->filmCon, 4);
}

TEST_F(Startup, DialogShortcutsBuildTheirRecords) {
  startGame();
  spy->clear();
  AppUtil::showMsg("@ui.net_error");
  // Lang::plain marks the text as literal. The part after the space looks like a text reference
  // but must be shown as it stands, which the last check of this test confirms.
  AppUtil::showConfirm(Lang::plain("对手公司 @ui.tip_confirm"));
  ASSERT_EQ(spy->dialogRecords().size(), 2u);
  EXPECT_EQ(spy->types(Notis::UI_SHOW), (std::vector<std::string>{"UIShowTip", "UIShowTip"}));
  const auto dialogs = spy->dialogRecords();
  const DialogRecord& msg = dialogs[0];
  EXPECT_EQ(msg.type, DialogRecord::MESSAGE);
  EXPECT_EQ(AppUtil::getLang(msg.btn3), "关闭");
  EXPECT_TRUE(msg.btn1.empty() && msg.btn2.empty() && !msg.rhand2);
  const DialogRecord& confirm = dialogs[1];
  EXPECT_EQ(confirm.type, DialogRecord::CONFIRM);
  EXPECT_EQ(AppUtil::getLang(confirm.btn1), "确定");
  EXPECT_EQ(AppUtil::getLang(confirm.btn2), "取消");
  EXPECT_TRUE(confirm.btn3.empty());
  EXPECT_EQ(AppUtil::lang->show(confirm.content).text, "对手公司 @ui.tip_confirm");
}

// With a prefix that leads nowhere the first missing file is reported through the device's fail
// callback, and no facade is left behind.
TEST_F(Startup, AnUnreadableCommonFileIsReported) {
  startGame(1024, 768, "nowhere/");
  EXPECT_EQ(failure_, "cannot read nowhere/res/lang/cn/ui.txt");
  EXPECT_EQ(AppUtil::facade, nullptr);
}

}  // namespace

namespace {

// The generic return to sign-in, which the edition replaces: it resets the player and tells.
TEST(ExitLoginCommand, ResetsThePlayerModelThenTells) {
  rt::Facade facade;
  facade.registerCommand<ExitLoginCommand>(Notis::EXIT_LOGIN);
  auto user = std::make_shared<UserProxy>(rt::Value::object());
  // Without an entry the list would be empty from the start and the check for a reset would prove
  // nothing.
  user->actorList.push_back(std::make_shared<ActorVO>());
  facade.registerProxy(user);
  auto tell = std::make_shared<kxtest::NotificationRecorder>(std::vector<std::string>{Notis::UPDATE_USER_INFO});
  facade.registerMediator(tell);
  facade.sendNotification(Notis::EXIT_LOGIN);
  EXPECT_TRUE(user->actorList.empty());
  EXPECT_EQ(tell->count(Notis::UPDATE_USER_INFO), 1);
}

}  // namespace
