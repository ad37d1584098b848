/*
 * Drives the sign-in screen from typed text and clicks to stored values, service calls and state
 * changes. SetUp puts fakes behind AppUtil and AMFTransport, and a test then calls start(), which
 * builds the mediator, shows it and registers it. Downloads are answered through the loop, so
 * settle() has to run before their effects are checked, while a service reply takes effect as soon
 * as the test calls the handlers of a sent request. The results are read from the gateways, the
 * storage, the credentials and the recorder.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kx/base/Edition.h"
#include "kx/base/loader/KXFile.h"
#include "kx/base/net/AMFTransport.h"
#include "kx/view/state/LoadingMediator.h"
#include "kx/view/state/login/LoginForTovrelMediator.h"
#include "kx/view/state/login/ServerFile.h"
#include "kx/view/state/login/UIReg.h"
#include "kx/view/state/login/UIServerList.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/io/LocalStorage.h"
#include "support/FakeDownloads.h"
#include "support/MemoryCredentials.h"
#include "support/ScreenFixture.h"
#include "support/TempDir.h"
#include "support/Values.h"

namespace {

using namespace kxtest;

const std::string LIST = Edition::SERVER_LIST;

class SignIn : public ScreenTest {
 protected:
  // The requests of one transport, kept with the address it was made for. The transport goes on
  // writing into sent after it is handed out, so a Gateway must not move; the fixture holds each
  // one by pointer for that reason.
  struct Gateway {
    std::string address;
    std::vector<FakeTransport::Sent> sent;
  };

  // The sign-in state on a stage with the shipped art and texts, a fake account service and
  // game gateway, fake downloads, a temporary local storage and an in-memory credential store.
  SignIn()
      : ScreenTest({.gameConnection = false,
                    .interests = {Notis::UI_SHOW, Notis::UI_SHOW_MSG, Notis::STATE_CHANGE, Notis::DATA_LOADING}}) {}

  // All of this has to be in place before start(), because the new screen already shows the stored
  // name and password and adopts the gateway of a stored server.
  void SetUp() override {
    storage = std::make_shared<rt::LocalStorage>(dir / "storage.json");
    AppUtil::storage = storage;
    AppUtil::credentials = credentials;
    AMFTransport::install([this](const std::string& address) {
      // Each transport gets a Gateway of its own, even for an address seen before, so requests
      // made before and after a second start() can be told apart.
      auto& g = gateways.emplace_back(std::make_unique<Gateway>());
      g->address = address;
      return std::make_unique<FakeTransport>(g->sent);
    });
  }

  void TearDown() override {
    if (login) facade.removeMediator(LoginForTovrelMediator::NAME);
    login.reset();
    // The installed factory captured this fixture, so it is replaced before the fixture is
    // destroyed.
    AMFTransport::install({});
  }

  // A fresh sign-in state, as the state holder makes it current.
  void start() {
    // A second start in the same test imitates a restart of the program. The old mediator and its
    // view are taken away first, so that one sign-in stands on the stage, while storage,
    // credentials and AppUtil::AMF keep their values. A test that wants to see AMF rebuilt from
    // storage resets it beforehand.
    if (login) {
      facade.removeMediator(LoginForTovrelMediator::NAME);
      if (auto v = login->getViewComponent().get<rt::DisplayObject>()) root->removeChild(v.get());
    }
    login = std::make_shared<LoginForTovrelMediator>();
    root->addChild(login->getViewComponent().get<rt::DisplayObject>());
    facade.registerMediator(login);
    // The art is expected on ui once the pending work has run. The tests use the fields and
    // buttons right after start().
    settle();
    ASSERT_TRUE(login->ui) << "the sign-in art did not load";
  }

  // The NAMEs of the states made current, and whether the loading cover is up.
  std::vector<std::string> states() const {
    std::vector<std::string> out;
    for (const auto& h : recorder->heard)
      if (h.name == Notis::STATE_CHANGE) out.push_back(h.mediator);
    return out;
  }
  bool cover() const {
    // The last DATA_LOADING heard decides, whatever came before it. With none heard the cover
    // counts as down.
    bool up = false;
    for (const auto& h : recorder->heard)
      if (h.name == Notis::DATA_LOADING) up = h.body.value().toBool();
    return up;
  }
  std::vector<std::string> floats() const { return recorder->values(Notis::UI_SHOW_MSG); }

  // Gives the newest transport for the address, or null if none was made. The search runs
  // backwards because a restart can leave an older Gateway with the same address and its old
  // requests. The pointer stays valid while further gateways are added.
  Gateway* gateway(const std::string& address) {
    for (auto it = gateways.rbegin(); it != gateways.rend(); ++it)
      if ((*it)->address == address) return it->get();
    return nullptr;
  }
  // Account and session are filled in even when errNo is not zero, so a refusal has to be
  // recognised by errno and not by missing data.
  static rt::Value accountReply(int errNo, const std::string& errMsg = {}) {
    return obj({{"errno", errNo}, {"errmsg", errMsg}, {"data", obj({{"account", "10001"}, {"session", "sess-1"}})}});
  }
  // A refusal carries a message of its own, which the sign-in is expected to show as a floating
  // text. Success has an empty message and empty data.
  static rt::Value gameReply(int errNo) {
    return obj({{"errno", errNo}, {"errmsg", errNo ? "维护中" : ""}, {"data", rt::Value::object()}});
  }
  // A complete server file with more elements than the gateway, which lets tests see that the
  // others are dropped from the stored copy. The address goes in unescaped, so it must already be
  // valid XML text.
  static std::string serverFile(const std::string& gateway) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><server><debug>1</debug><version>0.0.1</version>"
           "<host>h</host><serverIp>127.0.0.1</serverIp><serverPort>8001</serverPort>"
           "<policyServerPort>843</policyServerPort><NetAddress>" +
           gateway + "</NetAddress></server>";
  }
  std::string text(const char* ref) const { return AppUtil::getLang(ref); }

  void serve() {
    // One server and no debug entry, so the account text has no effect until a test inserts a
    // debug entry. The answers must be set before the click that requests them.
    served[LIST] =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><serverlist>"
        "<server><id>7</id><name>一区 九龙片场</name><config>http://h/s7.xml</config></server>"
        "<account>debug</account><version>0.0.1</version></serverlist>";
    served["http://h/s7.xml"] = serverFile("http://h/gateway/game");
  }
  // Opens the list and picks its first entry.
  void chooseServer() {
    // Two downloads take place here. The first settle() brings the list, and the second brings the
    // server file of the picked entry, after which the choice is stored and the panel closes. If
    // the file fails, the panel stays open.
    click(login->btnServer);
    settle();
    ASSERT_TRUE(login->uiServer);
    ASSERT_FALSE(login->uiServer->entries().empty());
    auto slot =
        std::static_pointer_cast<rt::DisplayObjectContainer>(login->uiServer->content())->getChildByName("item1");
    ASSERT_TRUE(slot && slot->visible());
    rt::MouseEvent e(rt::MouseEvent::CLICK, true, 0, 0);
    slot->dispatchEvent(e);
    settle();
  }

  TempDir dir;
  std::shared_ptr<rt::LocalStorage> storage;
  std::shared_ptr<MemoryCredentials> credentials = std::make_shared<MemoryCredentials>();
  std::vector<std::unique_ptr<Gateway>> gateways;
  // Answers are posted to the loop and not given inside the request, so between a click and
  // settle() a download is still under way, as it would be on a network.
  FakeDownloads web{[this](std::function<void()> answer) { loop.post(std::move(answer)); }};
  // These two references point into web and have to be declared after it, since members are
  // initialised in the order of their declaration.
  std::map<std::string, std::string>& served = web.served;
  std::vector<std::string>& downloads = web.requested;
  std::shared_ptr<LoginForTovrelMediator> login;
};

// No server has been chosen here, yet the dialogs are about name and password: those checks come
// before the one for the server. The recorder is cleared for each case, so a refusal must raise
// exactly one dialog.
TEST_F(SignIn, LocalRefusalsStoreAndSendNothing) {
  struct Case {
    const char* name;
    const char* pass;
    const char* dialog;
  };
  const Case cases[] = {
      {"", "pw", "@ui.reg_tip_name_empty"},
      {"   ", "pw", "@ui.reg_tip_name_empty"},  // spaces only: refused, not sent as empty
      {"请输入", "pw", "@ui.reg_tip_name_empty"},
      {"boss", "  ", "@ui.reg_tip_pass_empty"},
  };
  start();
  for (const auto& c : cases) {
    recorder->clear();
    login->txtName->setText(c.name);
    login->txtPass->setText(c.pass);
    click(login->btnLogin);
    EXPECT_EQ(recorder->dialogs(), std::vector<std::string>{c.dialog}) << c.name;
  }
  EXPECT_FALSE(storage->has("user_name"));
  EXPECT_TRUE(credentials->secrets.empty());
  // The account transport exists although no request was ever made, so the lookup finds it and its
  // list is empty.
  EXPECT_TRUE(gateway(Edition::AMF_URL)->sent.empty());
}

TEST_F(SignIn, StartShowsPlaceholderOrTheRememberedValues) {
  start();
  EXPECT_EQ(login->txtName->text(), "请输入");
  EXPECT_DOUBLE_EQ(login->txtName->content()->alpha(), 0.5);
  // The click empties the field and brings it from half to full opacity, so the placeholder cannot
  // become part of a typed name.
  click(login->txtName);
  EXPECT_EQ(login->txtName->text(), "");
  EXPECT_DOUBLE_EQ(login->txtName->content()->alpha(), 1);
  EXPECT_TRUE(login->txtPass->textField()->displayAsPassword());

  // The two remembered values live in different places: the name in the plain storage, the
  // password in the credential store.
  storage->setText("user_name", "boss");
  credentials->secrets["user_pass"] = "secret";
  start();
  EXPECT_EQ(login->txtName->text(), "boss");
  EXPECT_EQ(login->txtPass->text(), "secret");
}

TEST_F(SignIn, TypingIntoTheFocusedNameFieldReplacesThePlaceholder) {
  start();
  ASSERT_EQ(stage->focus(), login->txtName->textField().get()) << "the sign-in focuses the name at start";
  // No click comes before the typing. Focus alone must be enough, or the name would be the
  // placeholder and boss run together.
  stage->textInput("boss");
  EXPECT_EQ(login->txtName->text(), "boss");
  EXPECT_DOUBLE_EQ(login->txtName->content()->alpha(), 1);
}
// Name and password are valid, so the missing server is what stops the sign-in. It opens the list
// instead, and the typed values are not stored yet.
TEST_F(SignIn, WithoutAServerBothButtonsOpenTheList) {
  start();
  login->txtName->setText("boss");
  login->txtPass->setText("pw");
  click(login->btnLogin);
  EXPECT_EQ(recorder->dialogs(), std::vector<std::string>{"@ui.login_server_tip"});
  // The request is recorded at the click, while its answer still waits in the loop.
  EXPECT_EQ(downloads, std::vector<std::string>{LIST});
  EXPECT_FALSE(storage->has("user_name"));
  settle();  // the list is missing: network dialog, the panel closes
  EXPECT_EQ(recorder->dialogs().back(), "@ui.net_error");
  EXPECT_FALSE(login->uiServer->content()->parent());

  click(login->btnReg);
  // The sign-in button explains the missing server in a dialog, the registration button in a
  // floating text.
  EXPECT_EQ(floats(), std::vector<std::string>{text("@ui.login_server_tip")});
  EXPECT_EQ(downloads.size(), 2u);  // a panel without a list downloads again
}

// The lists are markup of another kind, a list with an account but no servers, and an empty
// answer. All three must end like a failed download: one dialog, a closed panel and a fresh
// request at the next press.
TEST_F(SignIn, AListThatOffersNoServerCountsAsNoList) {
  const char* lists[] = {
      "<html><body>Welcome to the hotel network</body></html>",
      "<?xml version=\"1.0\"?><serverlist><account>test</account><version>1.0</version></serverlist>",
      "",
  };
  for (const char* list : lists) {
    served[LIST] = list;
    start();
    recorder->clear();
    click(login->btnServer);
    settle();
    EXPECT_EQ(recorder->dialogs(), std::vector<std::string>{"@ui.net_error"}) << list;
    EXPECT_FALSE(login->uiServer->content()->parent()) << "the panel has no close button: " << list;
    // With the panel gone, the sign-in behind it has to take mouse input again, or its buttons
    // could not be pressed.
    EXPECT_TRUE(std::static_pointer_cast<rt::DisplayObjectContainer>(login->ui)->mouseChildren());
    downloads.clear();
    click(login->btnServer);
    EXPECT_EQ(downloads, std::vector<std::string>{LIST}) << "the next press downloads again";
    // Lets the second download finish before the next round changes the served list and starts a
    // new mediator.
    settle();
  }
}

// Follows one complete sign-in. Choosing a server stores it and sets the gateway; the account
// service then returns account and session, which go to the game gateway together with the server
// id. The state changes when the game gateway accepts them.
TEST_F(SignIn, ChosenServerIsStoredAdoptedAndSignsInOnItsGateway) {
  serve();
  start();
  EXPECT_EQ(login->btnServer->content() != nullptr, true);
  chooseServer();
  EXPECT_EQ(storage->getText("server_name"), "一区 九龙片场");
  EXPECT_EQ(storage->getText("server_id"), "7");
  // The stored XML is built anew around the gateway address; version, host and ports of the served
  // file are not in it.
  EXPECT_EQ(storage->getText("server_xml"), "<server><NetAddress>http://h/gateway/game</NetAddress></server>");
  EXPECT_FALSE(login->uiServer->content()->parent());
  ASSERT_TRUE(AppUtil::AMF);
  EXPECT_EQ(AppUtil::AMF->gateway(), "http://h/gateway/game");
  EXPECT_EQ(login->serverID, "7");

  // Spaces inside the text go as well as those around it, so " bo ss " becomes boss and "se cret"
  // becomes secret. The shortened values are both stored and sent.
  login->txtName->setText(" bo ss ");
  login->txtPass->setText("se cret");
  click(login->btnLogin);
  // The values are stored at the click, before the service has answered, and so survive a refusal.
  EXPECT_EQ(storage->getText("user_name"), "boss");
  EXPECT_EQ(credentials->secrets["user_pass"], "secret");
  EXPECT_FALSE(storage->has("user_pass"));  // never in the plain storage
  auto* account = gateway(Edition::AMF_URL);
  ASSERT_EQ(account->sent.size(), 1u);
  EXPECT_EQ(account->sent[0].target, "Nemi_member.login");
  EXPECT_EQ(account->sent[0].args[0].toString(), "boss");
  EXPECT_EQ(account->sent[0].args[1].toString(), "secret");
  account->sent[0].handlers.onResult(accountReply(0));

  // The account reply leads straight to the game request within the handler call, so no settle()
  // is needed in between.
  auto* game = gateway("http://h/gateway/game");
  ASSERT_EQ(game->sent.size(), 1u);
  EXPECT_EQ(game->sent[0].target, "Vr_platform.kx_login");
  ASSERT_EQ(game->sent[0].args.size(), 3u);
  EXPECT_EQ(game->sent[0].args[0].toString(), "10001");
  EXPECT_EQ(game->sent[0].args[1].toString(), "sess-1");
  EXPECT_EQ(game->sent[0].args[2].toString(), "7");
  // The account service has accepted, but the screen must not leave the sign-in before the game
  // gateway has too.
  EXPECT_TRUE(states().empty());
  game->sent[0].handlers.onResult(gameReply(0));
  ASSERT_EQ(states().size(), 1u);
  EXPECT_EQ(states()[0], LoadingMediator::NAME);

  // The next start shows the chosen server and uses its gateway and id.
  AppUtil::AMF.reset();
  start();
  // AMF was emptied before this start, so the gateway can only come from the stored server.
  ASSERT_TRUE(AppUtil::AMF);
  EXPECT_EQ(AppUtil::AMF->gateway(), "http://h/gateway/game");
  EXPECT_EQ(login->serverID, "7");
}

// The text a label shows: the first field of the button's up picture, or of the view.
std::shared_ptr<rt::TextField> labelOf(const rt::DisplayObjectPtr& view) {
  // For a button the up picture is searched in its place. A face that is itself a text field is
  // returned directly, otherwise the first one found below it. A null view gives null, because
  // each cast then yields null.
  rt::DisplayObjectPtr face = view;
  if (auto b = std::dynamic_pointer_cast<rt::SimpleButton>(view)) face = b->upState();
  if (auto t = std::dynamic_pointer_cast<rt::TextField>(face)) return t;
  auto c = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(face);
  return c ? c->findDescendant<rt::TextField>() : nullptr;
}

TEST_F(SignIn, TextsFromTheChannelAndFromStorageAreShownAsTyped) {
  // Both names would change if they were interpreted: the first is a valid text reference and
  // would turn into the message behind it, the second would be laid out as large red text.
  const std::string reference = "@ui.net_error";
  const std::string markup = "<html><font size='60' color='#FF0000'>大</font></html>";
  // CDATA carries the tags of the second name through the XML parser as plain characters, so they
  // do not become elements of the list.
  served[LIST] =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><serverlist>"
      "<server><id>7</id><name>@ui.net_error</name><config>http://h/s7.xml</config></server>"
      "<server><id>8</id><name><![CDATA[" +
      markup + "]]></name><config>http://h/s7.xml</config></server></serverlist>";
  served["http://h/s7.xml"] = serverFile("http://h/gateway/game");
  start();
  click(login->btnServer);
  settle();
  auto panel = std::static_pointer_cast<rt::DisplayObjectContainer>(login->uiServer->content());
  for (const auto& [slot, name] : {std::pair{"item1", reference}, std::pair{"item2", markup}}) {
    auto label = labelOf(panel->getChildByName(slot));
    ASSERT_TRUE(label) << slot;
    EXPECT_EQ(label->text(), name) << slot;
    EXPECT_FALSE(label->isHtml()) << slot;
  }
  // This picks item1, the entry named like a reference. Storage and button must keep that string
  // and not the text it refers to.
  chooseServer();
  EXPECT_EQ(storage->getText("server_name"), reference);
  EXPECT_EQ(labelOf(login->btnServer->content())->text(), reference);

  // What the last sign-in stored comes back unchanged, and is what the next one sends.
  const std::string pass = "<html>pw</html>";
  storage->setText("user_name", reference);
  credentials->secrets["user_pass"] = pass;
  start();
  EXPECT_EQ(labelOf(login->btnServer->content())->text(), reference);
  EXPECT_EQ(login->txtName->text(), reference);
  EXPECT_EQ(login->txtPass->text(), pass);
  EXPECT_FALSE(login->txtPass->textField()->isHtml());
  click(login->btnLogin);
  auto* account = gateway(Edition::AMF_URL);
  ASSERT_EQ(account->sent.size(), 1u);
  EXPECT_EQ(account->sent[0].args[0].toString(), reference);
  EXPECT_EQ(account->sent[0].args[1].toString(), pass);
}

TEST_F(SignIn, PanelsAreCentredOnWhatTheyDrawAndDimTheSignInBehind) {
  serve();
  // A stored server file counts as a chosen server, so the registration button further down opens
  // its panel and not the server list.
  storage->setText("server_xml", serverFile("http://h/gateway/game"));
  start();
  // The middle is taken from the drawn bounds in stage coordinates, so art whose origin lies away
  // from its corner is still judged by what is visible. The area is 1024 by 768, hence 512 and 384
  // below.
  auto middle = [&](const rt::DisplayObjectPtr& o) {
    const rt::Rect b = o->getBounds(stage.get());
    return rt::Point{b.x + b.width / 2, b.y + b.height / 2};
  };
  EXPECT_NEAR(middle(login->ui).x, 512, 0.5);
  click(login->btnServer);
  settle();
  const rt::Point list = middle(login->uiServer->content());
  EXPECT_NEAR(list.x, 512, 0.5);
  EXPECT_NEAR(list.y, 384, 0.5);
  auto view = login->getViewComponent().get<rt::DisplayObjectContainer>();
  // Finds the child drawn directly beneath the panel. Index 0 means that nothing lies beneath it,
  // which gives null.
  auto below = [&](const rt::DisplayObjectPtr& panel) {
    const int at = view->getChildIndex(panel.get());
    return at > 0 ? view->getChildAt(at - 1) : nullptr;
  };
  const auto dim = below(login->uiServer->content());
  // The object under the panel must be one of its own and not the sign-in itself.
  ASSERT_TRUE(dim && dim != login->ui);
  const rt::Rect covered = dim->getBounds(stage.get());
  EXPECT_DOUBLE_EQ(covered.width, 1024);
  EXPECT_DOUBLE_EQ(covered.height, 768);
  EXPECT_FALSE(dim->hitTestPoint(10, 10, true)) << "the dim takes no press";
  const int children = view->numChildren();
  login->uiServer->close();
  EXPECT_EQ(view->numChildren(), children - 2) << "the dim goes with the panel";
  click(login->btnReg);
  ASSERT_TRUE(login->uiReg);
  const rt::Point reg = middle(login->uiReg->content());
  EXPECT_NEAR(reg.x, 512, 0.5);
  EXPECT_NEAR(reg.y, 384, 0.5);
  // The same dim object serves both panels and is put beneath the one being opened.
  EXPECT_EQ(below(login->uiReg->content()), dim);
}

// The debug entry is judged by the name present at the first opening. Since boss does not contain
// debug, entry 99 is left out. The name debug would match, but the list is neither downloaded nor
// parsed again, so one entry remains.
TEST_F(SignIn, TheListKeepsTheNameItWasMadeWith) {
  serve();
  served[LIST].insert(served[LIST].find("<account>"),
                      "<debug><id>99</id><name>测试服</name><config>http://h/s7.xml</config></debug>");
  start();
  login->txtName->setText("boss");
  chooseServer();
  ASSERT_EQ(login->uiServer->entries().size(), 1u);
  login->txtName->setText("debug");  // the list's account text, typed after the list came
  click(login->btnServer);
  settle();
  EXPECT_TRUE(login->uiServer->content()->parent());
  EXPECT_EQ(downloads, (std::vector<std::string>{LIST, "http://h/s7.xml"})) << "no second list download";
  EXPECT_EQ(login->uiServer->entries().size(), 1u);
  auto slot2 =
      std::static_pointer_cast<rt::DisplayObjectContainer>(login->uiServer->content())->getChildByName("item2");
  EXPECT_FALSE(slot2->visible());
}

TEST_F(SignIn, RefusalsOfTheServices) {
  serve();
  start();
  chooseServer();
  login->txtName->setText("boss");
  login->txtPass->setText("wrong");
  click(login->btnLogin);
  auto* account = gateway(Edition::AMF_URL);
  // A refusal by the account service shows a fixed dialog, while one by the game gateway shows the
  // received message as a floating text and adds the network dialog.
  account->sent[0].handlers.onResult(accountReply(1, "密码错误"));
  EXPECT_EQ(recorder->dialogs().back(), "@ui.login_error");  // not the service's own text
  EXPECT_EQ(storage->getText("user_name"), "boss");          // the typed values stay stored

  click(login->btnLogin);
  // The retry goes through the same transport, so it is the second request of the Gateway found
  // earlier.
  account->sent[1].handlers.onResult(accountReply(0));
  gateway("http://h/gateway/game")->sent[0].handlers.onResult(gameReply(2));
  EXPECT_EQ(floats().back(), "维护中");
  EXPECT_EQ(recorder->dialogs().back(), "@ui.net_error");
  EXPECT_TRUE(states().empty());
}

TEST_F(SignIn, OnlyTheGatewayOfABulkyServerFileIsKept) {
  serve();
  // Two fillers of a quarter of the limit each bring the file to about half of it. It is therefore
  // accepted, and the short stored text shows that the filler was left out.
  const std::string bulk(ServerFile::MAX_BYTES / 4, 'x');
  served["http://h/s7.xml"] = "<server><debug>" + bulk +
                              "</debug><NetAddress>http://h/gateway/game?a=1&amp;b=&lt;"
                              "</NetAddress><host>" +
                              bulk + "</host></server>";
  start();
  chooseServer();
  // The address has to be escaped again when it is stored. In the XML it reads a=1&amp;b=&lt; and
  // as a gateway a=1&b=<, and unescaped it could not be parsed at the next start.
  const std::string kept = "<server><NetAddress>http://h/gateway/game?a=1&amp;b=&lt;</NetAddress></server>";
  EXPECT_EQ(storage->getText("server_xml"), kept);
  EXPECT_EQ(AppUtil::AMF->gateway(), "http://h/gateway/game?a=1&b=<");

  // The next start signs in on the same gateway from what was kept.
  AppUtil::AMF.reset();
  start();
  ASSERT_TRUE(AppUtil::AMF);
  EXPECT_EQ(AppUtil::AMF->gateway(), "http://h/gateway/game?a=1&b=<");
  EXPECT_EQ(login->serverID, "7");
}

// The three values stand for an earlier choice stored with the complete file. The start itself
// rewrites the file to the short form and adopts its gateway, with no download or click, and
// leaves the name as it was.
TEST_F(SignIn, AWholeServerFileStoredEarlierShrinksToItsGatewayOnce) {
  storage->setText("server_name", "一区");
  storage->setText("server_id", "7");
  storage->setText("server_xml", serverFile("http://h/gateway/game"));
  start();
  EXPECT_EQ(storage->getText("server_xml"), "<server><NetAddress>http://h/gateway/game</NetAddress></server>");
  ASSERT_TRUE(AppUtil::AMF);
  EXPECT_EQ(AppUtil::AMF->gateway(), "http://h/gateway/game");
  EXPECT_EQ(storage->getText("server_name"), "一区");

  // A stored file without a gateway stays a chosen server, as before; sign-in then fails on the network.
  storage->setText("server_xml", "not xml");
  start();
  EXPECT_TRUE(storage->has("server_xml"));
}

TEST_F(SignIn, ListsAndServerFilesPastTheLimitAreNotTaken) {
  serve();
  // The padding is an XML comment, so the text stays well formed and size is the only reason to
  // refuse it. MAX_BYTES spaces and the seven characters of the comment marks exceed the limit on
  // their own.
  const std::string padding = "<!--" + std::string(ServerFile::MAX_BYTES, ' ') + "-->";
  const std::string list = served[LIST];
  served[LIST] = list + padding;
  start();
  click(login->btnServer);
  settle();
  EXPECT_EQ(recorder->dialogs(), std::vector<std::string>{"@ui.net_error"});
  EXPECT_TRUE(login->uiServer->entries().empty());

  // The list returns to its normal size so that this half gets as far as the oversized server
  // file.
  served[LIST] = list;
  served["http://h/s7.xml"] += padding;
  recorder->clear();
  chooseServer();
  EXPECT_EQ(recorder->dialogs(), std::vector<std::string>{"@ui.net_error"});
  // Name and file are stored together or not at all; a name without its gateway would show a
  // server that cannot be used.
  EXPECT_FALSE(storage->has("server_xml"));
  EXPECT_FALSE(storage->has("server_name"));
}

TEST_F(SignIn, AFailedServerFileChangesNothing) {
  serve();
  start();
  chooseServer();
  // The entry is still in the panel's list, but its file can no longer be downloaded, so the pick
  // fails after the click.
  served.erase("http://h/s7.xml");
  auto before = storage->getText("server_xml");
  auto slot = std::static_pointer_cast<rt::DisplayObjectContainer>(login->uiServer->content())->getChildByName("item1");
  // The earlier choice closed the panel, so it is shown again by hand. The two downloads counted
  // below are the list and the first server file.
  login->showUI(login->uiServer->content());
  login->uiServer->load();  // already listed: no download
  EXPECT_EQ(downloads.size(), 2u);
  rt::MouseEvent e(rt::MouseEvent::CLICK, true, 0, 0);
  slot->dispatchEvent(e);
  settle();
  EXPECT_EQ(recorder->dialogs().back(), "@ui.net_error");
  EXPECT_TRUE(login->uiServer->content()->parent());  // the panel stays open
  // The failed pick leaves the earlier server in force, both in storage and in the running
  // mediator.
  EXPECT_EQ(storage->getText("server_xml"), before);
  EXPECT_EQ(login->serverID, "7");
}

TEST_F(SignIn, RegistrationChecksThenRegistersAndSignsIn) {
  serve();
  start();
  chooseServer();
  click(login->btnReg);
  ASSERT_TRUE(login->uiReg);
  EXPECT_TRUE(login->uiReg->content()->parent());
  EXPECT_EQ(login->uiReg->txtTips->text(), text("@ui.reg_tip"));
  // Two Chinese characters count four, so the name passes and the refusal is about the three
  // characters of abc.
  login->uiReg->txtName->setText("大哥");
  login->uiReg->txtPass->setText("abc");
  click(login->uiReg->btnOK);
  EXPECT_EQ(recorder->dialogs().back(), "@ui.reg_tip_pass_len");
  auto* account = gateway(Edition::AMF_URL);
  EXPECT_TRUE(account->sent.empty());

  // Without its space the password is ab12, four characters long, which is just enough.
  login->uiReg->txtPass->setText("ab 12");
  click(login->uiReg->btnOK);
  ASSERT_EQ(account->sent.size(), 1u);
  EXPECT_EQ(account->sent[0].target, "Nemi_member.register");
  EXPECT_EQ(account->sent[0].args[1].toString(), "ab12");
  EXPECT_EQ(storage->getText("user_name"), "大哥");
  // A refused registration shows the service's own message, unlike a refused sign-in. The cover
  // goes down and the panel stays, so the same values can be submitted again.
  account->sent[0].handlers.onResult(accountReply(1, "账号已存在"));
  EXPECT_EQ(floats().back(), "账号已存在");
  EXPECT_FALSE(cover());
  EXPECT_TRUE(login->uiReg->content()->parent());

  click(login->uiReg->btnOK);
  // The reply to a registration carries account and session too, so the flow goes on to the game
  // gateway from here.
  account->sent[1].handlers.onResult(accountReply(0));
  EXPECT_FALSE(login->uiReg->content()->parent());
  EXPECT_EQ(gateway("http://h/gateway/game")->sent.at(0).target, "Vr_platform.kx_login");
}

}  // namespace

namespace {

TEST_F(SignIn, EnterDuringASignInStartsNoSecondOne) {
  serve();
  start();
  chooseServer();
  login->txtName->setText("boss");
  login->txtPass->setText("secret");
  auto enter = [this] {
    rt::KeyboardEvent e(rt::KeyboardEvent::KEY_DOWN, 13);
    login->txtName->content()->dispatchEvent(e);
  };
  auto* account = gateway(Edition::AMF_URL);
  // An attempt lasts from the first Enter until the game gateway has answered. The presses before
  // and after the account reply fall within it, so three presses make one request.
  enter();
  enter();  // the cover is up, but keys still reach the field
  account->sent.at(0).handlers.onResult(accountReply(0));
  enter();
  EXPECT_EQ(account->sent.size(), 1u);
  auto* game = gateway("http://h/gateway/game");
  ASSERT_EQ(game->sent.size(), 1u);
  game->sent[0].handlers.onResult(gameReply(2));  // refused: the next Enter tries again

  // The refusal ended the attempt, so this press counts and both services are asked once more.
  enter();
  ASSERT_EQ(account->sent.size(), 2u);
  account->sent[1].handlers.onResult(accountReply(0));
  ASSERT_EQ(game->sent.size(), 2u);
  game->sent[1].handlers.onResult(gameReply(0));
  EXPECT_EQ(states().size(), 1u);
}

}  // namespace
