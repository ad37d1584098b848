/*
 * Lets a test drive sign-in from the outside: start() puts a new sign-in state on the stage,
 * click() presses its controls, settle() runs the work that follows, and the results are read from
 * announced, gateways, downloads and the two stores. The transport and download hooks are global
 * and refer to this fixture, so TearDown() takes them out again. Storage and credentials last for
 * the whole test, so a second start() meets what the first one saved.
 */
#pragma once
// The sign-in state on a stage with the shipped art and texts, a fake account service and
// game gateway, fake downloads, a temporary local storage and an in-memory credential store.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kx/base/KXFacade.h"
#include "kx/base/loader/KXFile.h"
#include "kx/base/manage/LoaderManage.h"
#include "kx/base/net/AMFConnect.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/layer/ScreenClass.h"
#include "kx/view/state/login/LoginForTovrelMediator.h"
#include "runtime/core/EventLoop.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/io/CredentialStore.h"
#include "runtime/io/LocalStorage.h"
#include "runtime/mvc/Mediator.h"
#include "unit/kx/net/FakeTransport.h"
#include "unit/kx/util/LangFixture.h"

// Storing under a known key replaces the secret. The map is public so that a test can plant a
// secret before start() or look at what was saved.
class MemoryCredentials : public rt::CredentialStore {
 public:
  bool store(const std::string& k, const std::string& s) override {
    secrets[k] = s;
    return true;
  }
  // An unknown key gives nullopt, which differs from a secret stored as an empty string.
  std::optional<std::string> load(const std::string& k) override {
    auto it = secrets.find(k);
    return it == secrets.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  // True only if there was something to erase.
  bool erase(const std::string& k) override { return secrets.erase(k) > 0; }
  const char* kind() const override { return "memory"; }
  std::map<std::string, std::string> secrets;
};

// What the sign-in announces: dialogs by content, floating messages, cover, state changes.
class Announced : public rt::Mediator {
 public:
  Announced() : Mediator("Announced") {}
  std::vector<std::string> listNotificationInterests() const override {
    return {Notis::UI_SHOW, Notis::UI_SHOW_MSG, Notis::STATE_CHANGE, Notis::DATA_LOADING};
  }
  // The last branch takes whatever is left of the interests, which is DATA_LOADING alone. A new
  // interest needs its own branch, or it would be read as the cover flag.
  void handleNotification(const rt::Notification& n) override {
    if (n.getName() == Notis::UI_SHOW) {
      // Requests for screens other than dialogs carry no DialogRecord and are passed over.
      if (auto r = n.getBody().get<ScreenRequest>())
        if (auto d = r->data.get<DialogRecord>()) {
          dialogs.push_back(d->content);
          lastDialog = *d;
        }
    } else if (n.getName() == Notis::UI_SHOW_MSG) {
      floats.push_back(n.getBody().value().toString());
    } else if (n.getName() == Notis::STATE_CHANGE) {
      states.push_back(n.getBody());
    } else {
      cover = n.getBody().value().toBool();
    }
  }
  std::vector<std::string> dialogs, floats;
  std::vector<rt::Any> states;
  // The whole record of the newest dialog, kept so that a test can press its buttons through the
  // stored handlers.
  DialogRecord lastDialog;
  bool cover = false;
};

class SignInFixture : public ::testing::Test {
 protected:
  // One opened connection: the address it was opened for and the calls made on it.
  struct Gateway {
    std::string address;
    std::vector<FakeTransport::Sent> sent;
  };

  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("kx_login_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // The name has no process id, so a run that was cut short may have left files here. They must
    // not look like saved sign-in data.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    storage = std::make_shared<rt::LocalStorage>(dir / "storage.json");
    AppUtil::storage = storage;
    AppUtil::credentials = credentials;
    AppUtil::facade = std::make_unique<KXFacade>();
    AppUtil::lang = std::make_unique<Lang>();
    AppUtil::lang->add("ui", readSourceFile("data/res/lang/cn/ui.txt"));
    files = std::make_shared<rt::FileReader>(loop, KX_SOURCE_DIR);
    AppUtil::load = std::make_unique<LoaderManage>(files, "data/");
    announced = std::make_shared<Announced>();
    AppUtil::facade->registerMediator(announced);
    // Every connection gets its own entry, even for an address seen before. The entries are held
    // by pointer because each transport writes into its gateway's sent list, which must not move
    // when the vector grows.
    AMFTransport::install([this](const std::string& address) {
      auto& g = gateways.emplace_back(std::make_unique<Gateway>());
      g->address = address;
      return std::make_unique<FakeTransport>(g->sent);
    });
    // Honours the download's limit, as the HTTP download does.
    KXFile::installFetch([this](const std::string& url, std::size_t maxBytes, std::function<void(rt::Bytes)> onBytes,
                                std::function<void(const std::string&)> onFail) {
      // Noted before the outcome is known, so failed downloads are listed too.
      downloads.push_back(url);
      auto it = served.find(url);
      // A limit of 0 means no limit. A body of exactly maxBytes still passes; one byte more fails
      // in the same way as a URL that is not served.
      if (it == served.end() || (maxBytes > 0 && it->second.size() > maxBytes))
        loop.post([onFail = std::move(onFail)] { onFail("404"); });
      else
        loop.post([onBytes = std::move(onBytes), text = it->second] { onBytes(rt::Bytes(text.begin(), text.end())); });
    });
    stage->addChild(root);
  }

  void TearDown() override {
    // The mediator has to leave while the facade still exists, so this comes before
    // AppUtil::reset().
    if (login) AppUtil::facade->removeMediator(LoginForTovrelMediator::NAME);
    login.reset();
    KXFile::installFetch({});
    AppUtil::reset();
    AMFTransport::install({});
    std::filesystem::remove_all(dir);
  }

  // A fresh sign-in state, as the state holder makes it current.
  void start() {
    // A second call takes the old state off the facade and its view off the stage first, so that
    // only one sign-in hears notifications and clicks.
    if (login) {
      AppUtil::facade->removeMediator(LoginForTovrelMediator::NAME);
      if (auto v = login->getViewComponent().get<rt::DisplayObject>()) root->removeChild(v.get());
    }
    login = std::make_shared<LoginForTovrelMediator>();
    root->addChild(login->getViewComponent().get<rt::DisplayObject>());
    AppUtil::facade->registerMediator(login);
    loop.runUntilIdle();
    // The art arrives through the loop, so ui is set only after it has run. A failed assertion
    // leaves start() but not the test that called it.
    ASSERT_TRUE(login->ui) << "the sign-in art did not load";
  }

  // Sends the event straight to the control's content, so position and anything drawn on top play
  // no part. Work that the click puts on the loop waits for settle().
  static void click(const std::shared_ptr<KXMediator>& control) {
    ASSERT_TRUE(control->content());
    rt::MouseEvent e(rt::MouseEvent::CLICK, true, 0, 0);
    control->content()->dispatchEvent(e);
  }
  void settle() { loop.runUntilIdle(); }

  // Searches from the newest back, so after a reconnect to the same address the test gets the
  // current connection. Null means that the address was never opened. The pointer stays valid when
  // more connections open.
  Gateway* gateway(const std::string& address) {
    for (auto it = gateways.rbegin(); it != gateways.rend(); ++it)
      if ((*it)->address == address) return it->get();
    return nullptr;
  }
  // The account data is present even with an error number, so a test can show that errno decides
  // and not the presence of a session.
  static rt::Value accountReply(int errNo, const std::string& errMsg = {}) {
    auto data = rt::Value::object();
    data.set("account", "10001");
    data.set("session", "sess-1");
    auto r = rt::Value::object();
    r.set("errno", errNo);
    r.set("errmsg", errMsg);
    r.set("data", data);
    return r;
  }
  static rt::Value gameReply(int errNo) {
    auto r = rt::Value::object();
    r.set("errno", errNo);
    r.set("errmsg", errNo ? "维护中" : "");
    r.set("data", rt::Value::object());
    return r;
  }
  // The address goes into the XML as it is, without escaping, so it must not contain characters
  // such as & or <.
  static std::string serverFile(const std::string& gateway) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><server><debug>1</debug><version>0.0.1</version>"
           "<host>h</host><serverIp>127.0.0.1</serverIp><serverPort>8001</serverPort>"
           "<policyServerPort>843</policyServerPort><NetAddress>" +
           gateway + "</NetAddress></server>";
  }
  std::string text(const char* ref) const { return AppUtil::getLang(ref); }

  std::filesystem::path dir;
  rt::ManualClock clock;
  // Built from the clock above it, so the clock must stay declared first.
  rt::EventLoop loop{clock};
  std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768);
  std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
  std::shared_ptr<rt::FileReader> files;
  std::shared_ptr<rt::LocalStorage> storage;
  std::shared_ptr<MemoryCredentials> credentials = std::make_shared<MemoryCredentials>();
  std::shared_ptr<Announced> announced;
  std::vector<std::unique_ptr<Gateway>> gateways;
  // Bodies by URL for the fake download. A test fills it before the request, and a URL that is not
  // in it fails.
  std::map<std::string, std::string> served;
  std::vector<std::string> downloads;
  std::shared_ptr<LoginForTovrelMediator> login;
};
