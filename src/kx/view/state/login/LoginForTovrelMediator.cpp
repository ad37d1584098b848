/*
 * Runs the sign-in screen from loading its art to the hand-over to the loading state. onRegister
 * opens the account connection and fetches the art; artIn builds the screen and, when a server
 * file is stored, has xmlRhand set up the game connection. Signing in takes two calls: login or
 * reg asks the account service through callAmf, then loginRhand1 passes the account and session it
 * returned to the game server. Late callbacks hold a weak reference to alive_, which onRemove
 * replaces, so they leave the mediator's state alone after removal.
 */
#include "kx/view/state/login/LoginForTovrelMediator.h"

#include "kx/base/Edition.h"
#include "kx/base/StateBase.h"
#include "kx/base/loader/KXLoader.h"
#include "kx/base/manage/ILoaderManager.h"
#include "kx/base/net/AMFConnect.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/layer/Backdrop.h"
#include "kx/view/state/LoadingMediator.h"
#include "kx/view/state/login/LoginCheck.h"
#include "kx/view/state/login/ServerFile.h"
#include "kx/view/state/login/UIReg.h"
#include "kx/view/state/login/UIServerList.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/io/CredentialStore.h"
#include "runtime/io/LocalStorage.h"

namespace {
constexpr const char* USER_NAME = "user_name";
constexpr const char* USER_PASS = "user_pass";
constexpr const char* SERVER_NAME = "server_name";
constexpr const char* SERVER_ID = "server_id";
constexpr const char* SERVER_XML = "server_xml";
constexpr int KEY_ENTER = 13;

std::string stored(const char* key) { return AppUtil::storage ? AppUtil::storage->getText(key) : std::string(); }
bool hasServerFile() { return AppUtil::storage && AppUtil::storage->has(SERVER_XML); }
// Does nothing for a null view or one without a parent, so a panel that is already closed can be
// passed again.
void detach(const rt::DisplayObjectPtr& view) {
  if (view && view->parent()) view->parent()->removeChild(view.get());
}
}  // namespace

LoginForTovrelMediator::LoginForTovrelMediator()
    : Mediator(NAME, std::make_shared<StateBase>()),
      btnLogin(std::make_shared<UIButton>([this](UIButton&) { login(); })),
      btnReg(std::make_shared<UIButton>([this](UIButton&) { openReg(); })),
      btnServer(std::make_shared<UIButton>([this](UIButton&) { openServerList(); })) {}

LoginForTovrelMediator::~LoginForTovrelMediator() = default;

void LoginForTovrelMediator::onRegister() {
  amf = std::make_unique<AMFConnect>(Edition::AMF_URL);
  if (!AppUtil::load) return;
  std::weak_ptr<bool> alive = alive_;
  // The package can arrive after the state was removed; the weak reference has expired by then and
  // the art is ignored.
  AppUtil::load->loadSWF(PACKAGE, [this, alive](const LoadVOPtr& vo) {
    if (!alive.expired() && vo && vo->loader) artIn(vo->loader);
  });
}

void LoginForTovrelMediator::artIn(const std::shared_ptr<KXLoader>& art) {
  // Kept because openServerList and openReg create their panels from the same package on first
  // use.
  art_ = art;
  auto view = getViewComponent().get<rt::DisplayObjectContainer>();
  bd = art->create("UI_BD");
  ui = art->create("UI_Login_ostrand");
  if (!view || !bd || !ui) return;
  // Each axis is scaled on its own so the background fills the screen: 1920 by 1080 gives 1.875
  // and 1.40625. The sign-in art below gets one common scale and keeps its proportions.
  bd->setScaleX(AppUtil::size.width / 1024);
  bd->setScaleY(AppUtil::size.height / 768);
  view->addChild(bd);
  ui->setScaleX(AppUtil::scale);
  ui->setScaleY(AppUtil::scale);
  // By the art's bounds wherever its origin lies in them (a drop shadow reaches left of it).
  const auto box = ui->getBounds(ui.get());
  // With a screen 1280 wide, scale 2 and bounds from x -10 with width 420, x is (1280 - 840) / 2 +
  // 20 = 240, which puts the visible edges at 220 and 1060. The next line rests the bottom edge of
  // the bounds on the bottom of the screen.
  ui->setX((AppUtil::size.width - box.width * AppUtil::scale) / 2 - box.x * AppUtil::scale);
  ui->setY(AppUtil::size.height - (box.y + box.height) * AppUtil::scale);
  view->addChild(ui);

  // The cast is unchecked, so the symbol has to be a container with these named children.
  auto c = std::static_pointer_cast<rt::DisplayObjectContainer>(ui);
  txtName->setView(c->getChildByName("txtName"));
  txtPass->setView(c->getChildByName("txtPass"));
  btnLogin->setView(c->getChildByName("btnLogin"));
  btnReg->setView(c->getChildByName("btnReg"));
  btnServer->setView(c->getChildByName("btnServer"));
  txtName->setEnableEdit(true);
  txtPass->setEnableEdit(true);
  if (auto f = txtPass->textField()) f->setDisplayAsPassword(true);
  // Focus needs a stage, which the art can only have once it has been added to the view.
  if (auto f = txtName->textField(); f && ui->stage()) ui->stage()->setFocus(f.get());

  // What was stored is put back as it was typed, never read as a text reference or HTML.
  const std::string name = stored(USER_NAME);
  if (!name.empty()) {
    txtName->setText(Lang::plain(name));
  } else {
    // login hands this same text to LoginCheck::signIn, which refuses it as an empty name, so both
    // places must look up the same key.
    namePlaceholder_.show(txtName, AppUtil::getLang("@ui.please_input"), rt::MouseEvent::CLICK, 0.5);
  }
  if (AppUtil::credentials)
    if (auto pass = AppUtil::credentials->load(USER_PASS)) txtPass->setText(Lang::plain(*pass));
  btnReg->setText(AppUtil::getLang("@ui.login_reg"));
  btnServer->setText(AppUtil::getLang("@ui.login_server"));

  keyListener_ = ui->addEventListener(rt::KeyboardEvent::KEY_DOWN, [this](rt::Event& e) {
    if (static_cast<rt::KeyboardEvent&>(e).keyCode() == KEY_ENTER) login();
  });
  // Comes after the default label was set on btnServer, since xmlRhand replaces that label with
  // the stored server name.
  if (hasServerFile()) {
    const std::string file = stored(SERVER_XML);
    // A whole server file kept by an earlier version shrinks to what is read, once.
    if (const std::string kept = ServerFile::kept(file); kept != file) AppUtil::storage->setText(SERVER_XML, kept);
    xmlRhand(file);
  }
}

// Called with the stored file from artIn and with a fresh download from the server list. The name
// and the id are read from storage, not from the text, so the list has to store them before it
// calls back.
void LoginForTovrelMediator::xmlRhand(const std::string& text) {
  const std::string address = ServerFile::gateway(text);
  // A stored file without a gateway leaves the connection as it was; the sign-in then fails
  // with the network message rather than calling nowhere.
  if (!address.empty()) AppUtil::AMF = std::make_shared<AMFConnect>(address);
  const std::string name = stored(SERVER_NAME);
  btnServer->setText(name.empty() ? AppUtil::getLang("@ui.login_server_btn") : Lang::plain(name));
  serverID = stored(SERVER_ID);
}

// Goes through the local checks, then the need for a chosen server, then the account call. Without
// a server file it opens the list and stops; choosing a server does not resume the attempt, so the
// player presses again.
void LoginForTovrelMediator::login() {
  // The cover keeps a second press off btnLogin, but not a second Enter: one attempt at a time.
  if (signingIn_) return;
  const std::string name = txtName->text();
  const std::string pass = txtPass->text();
  const std::string refusal = LoginCheck::signIn(name, pass, AppUtil::getLang("@ui.please_input"));
  if (!refusal.empty()) {
    AppUtil::showMsg(refusal);
    return;
  }
  if (!hasServerFile()) {
    AppUtil::showMsg("@ui.login_server_tip");
    openServerList();
    return;
  }
  const std::string n = LoginCheck::removeSpaces(name);
  const std::string p = LoginCheck::removeSpaces(pass);
  // Stored before the service answers, so the fields are filled with the last values tried,
  // accepted or not.
  remember(n, p);
  // Raised only past the checks, so a refusal above leaves the next press free.
  signingIn_ = true;
  std::weak_ptr<bool> alive = alive_;
  callAmf(
      "Nemi_member.login", {rt::Value(n), rt::Value(p)},
      [this, alive](const rt::Value& data) {
        if (!alive.expired()) loginRhand1(data);
      },
      [this, alive](const rt::Value&) {
        if (!alive.expired()) signingIn_ = false;
        // The service's own text is dropped for a fixed message here, whereas reg shows what the
        // service sent.
        AppUtil::showMsg("@ui.login_error");
      });
}

void LoginForTovrelMediator::reg(const std::string& name, const std::string& pass) {
  // The stripped form is the one whose length the panel's check measured: "ab cd" goes out as
  // "abcd", 4 units.
  const std::string n = LoginCheck::removeSpaces(name);
  const std::string p = LoginCheck::removeSpaces(pass);
  remember(n, p);
  // This is apart from the cover KXAMFOper raises when its call starts, so the handlers lower it
  // separately.
  AppUtil::send(Notis::DATA_LOADING, true);
  std::weak_ptr<bool> alive = alive_;
  callAmf(
      "Nemi_member.register", {rt::Value(n), rt::Value(p)},
      [this, alive](const rt::Value& data) {
        if (alive.expired()) return;
        // Taking the panel off the view lets its REMOVED listener run panelClosed, which clears
        // the dimming.
        if (uiReg) uiReg->close();
        AppUtil::send(Notis::DATA_LOADING, false);
        loginRhand1(data);
      },
      [](const rt::Value& message) {
        // A refusal leaves the panel open, so the player can correct the values and press again.
        AppUtil::send(Notis::DATA_LOADING, false);
        AppUtil::send(Notis::UI_SHOW_MSG, rt::Value(message.isNone() ? std::string() : message.toString()));
      });
}

// Both stores are optional: without one the value is just not remembered, and the sign-in goes on.
void LoginForTovrelMediator::remember(const std::string& name, const std::string& pass) {
  if (AppUtil::storage) AppUtil::storage->setText(USER_NAME, name);
  // The password only ever goes to the protected storage.
  if (AppUtil::credentials) AppUtil::credentials->store(USER_PASS, pass);
}

void LoginForTovrelMediator::callAmf(std::string method, std::vector<rt::Value> args, KXAMFOper::Handler rhand,
                                     KXAMFOper::Handler fhand) {
  // The connection exists from onRegister on; before that a call is dropped and neither handler
  // runs.
  if (!amf) return;
  amf->queue().add(
      std::make_shared<KXAMFOper>(*amf, std::move(method), std::move(args), std::move(rhand), std::move(fhand)));
}

void LoginForTovrelMediator::loginRhand1(const rt::Value& data) {
  if (!AppUtil::AMF) {
    // Lowered here as in the failure handler below, or login would ignore every later attempt.
    signingIn_ = false;
    AppUtil::showMsg("@ui.net_error");
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  // Success leaves signingIn_ raised, so another Enter cannot start a second attempt while the
  // state changes.
  AppUtil::AMF->open(
      "Vr_platform.kx_login", {data.get("account"), data.get("session"), rt::Value(serverID)},
      [](const rt::Value&) {
        AppUtil::send(Notis::STATE_CHANGE,
                      rt::Any(std::static_pointer_cast<rt::Mediator>(std::make_shared<LoadingMediator>())));
      },
      [this, alive](const rt::Value&) {
        if (!alive.expired()) signingIn_ = false;
        AppUtil::showMsg("@ui.net_error");
      });
}

// The panel is built once and reused, so the account name it filters debug servers by is the one
// typed at its first opening.
void LoginForTovrelMediator::openServerList() {
  if (!uiServer && art_) {
    std::weak_ptr<bool> alive = alive_;
    uiServer = std::make_shared<UIServerList>(
        Edition::SERVER_LIST,
        [this, alive](const std::string& text) {
          if (!alive.expired()) xmlRhand(text);
        },
        txtName->text());
    uiServer->setView(art_->create("UI_Servers"));
  }
  if (!uiServer) return;
  // Shown before loading, because a failed download closes the panel by removing it from its
  // parent.
  showUI(uiServer->content());
  uiServer->load();
}

void LoginForTovrelMediator::openReg() {
  // Registration goes straight on to the game sign-in, so it needs a chosen server just as login
  // does.
  if (!hasServerFile()) {
    AppUtil::send(Notis::UI_SHOW_MSG, rt::Value(AppUtil::getLang("@ui.login_server_tip")));
    openServerList();
    return;
  }
  if (!uiReg && art_) {
    uiReg = std::make_shared<UIReg>();
    // Named after its symbol, so a path can tell its fields from the sign-in's own.
    rt::DisplayObjectPtr panel = art_->create("UI_Reg");
    if (panel) panel->setName("UI_Reg");
    uiReg->setView(panel);
  }
  if (uiReg) showUI(uiReg->content());
}

void LoginForTovrelMediator::showUI(const rt::DisplayObjectPtr& panel) {
  auto view = getViewComponent().get<rt::DisplayObjectContainer>();
  // A panel with a parent is already open; returning here keeps it from getting a second REMOVED
  // listener.
  if (!panel || !view || panel->parent()) return;
  if (auto art = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(ui)) art->setMouseChildren(false);
  panel->setScaleX(AppUtil::scale);
  panel->setScaleY(AppUtil::scale);
  const auto box = panel->getBounds(panel.get());
  panel->setX((AppUtil::size.width - box.width * AppUtil::scale) / 2 - box.x * AppUtil::scale);
  // Centred by the visible bounds: height 300 from y -20 at scale 1 on a screen 768 high gives 234
  // + 20 = 254, so the panel spans 234 to 534.
  panel->setY((AppUtil::size.height - box.height * AppUtil::scale) / 2 - box.y * AppUtil::scale);
  std::weak_ptr<bool> alive = alive_;
  // A raw pointer, because a shared one captured by the panel's own listener would keep the panel
  // alive.
  auto* raw = panel.get();
  // The listener removes itself, but its id is known only after it was added, so both share this
  // holder.
  auto id = std::make_shared<rt::ListenerId>(0);
  *id = panel->addEventListener(rt::Event::REMOVED, [this, alive, raw, id](rt::Event& e) {
    // The removal of something inside the panel may be reported here too; only the panel's own
    // counts as closing.
    if (e.target() != raw) return;
    raw->removeEventListener(rt::Event::REMOVED, *id);
    if (!alive.expired()) panelClosed(raw);
  });
  // The panel has no parent yet, so this only brings the dimming to the top; the panel then goes
  // above it.
  dimBelow(panel);
  view->addChild(panel);
}

// Serves a panel about to be added, from showUI, and one already open, from panelClosed. Adding a
// child again moves it to the top, so the second case restores the order of dimming, then panel.
void LoginForTovrelMediator::dimBelow(const rt::DisplayObjectPtr& panel) {
  auto view = getViewComponent().get<rt::DisplayObjectContainer>();
  if (!view || !panel) return;
  if (!dim_) {
    dim_ = std::make_shared<Backdrop>();
    dim_->graphics().beginFill(0x000000, 0.45);
    dim_->graphics().drawRect(0, 0, AppUtil::size.width, AppUtil::size.height);
    dim_->graphics().endFill();
  }
  view->addChild(dim_);  // on top of all but the panel, which follows it
  if (panel->parent() == view.get()) view->addChild(panel);
}

void LoginForTovrelMediator::panelClosed(const rt::DisplayObject* closing) {
  // The other panel may still be open (the list opened over the registration).
  for (const auto& open : {uiServer ? uiServer->content() : nullptr, uiReg ? uiReg->content() : nullptr}) {
    // The closing panel is told apart by its pointer, since it may still have its parent while
    // REMOVED is handled. If another is open, the dimming moves under that one and the sign-in art
    // stays closed to the pointer.
    if (open && open.get() != closing && open->parent()) return dimBelow(open);
  }
  detach(dim_);
  if (auto art = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(ui)) art->setMouseChildren(true);
}

void LoginForTovrelMediator::onRemove() {
  *alive_ = false;
  // The new token expires the weak references of pending callbacks even if the mediator itself
  // lives on. It has to come before the panels are detached, so that their REMOVED listeners no
  // longer reach panelClosed during the teardown.
  alive_ = std::make_shared<bool>(false);
  if (ui && keyListener_) ui->removeEventListener(rt::KeyboardEvent::KEY_DOWN, keyListener_);
  namePlaceholder_.detach();
  for (auto* c : {txtName.get(), txtPass.get()}) c->setView(nullptr);
  for (auto* b : {btnLogin.get(), btnReg.get(), btnServer.get()}) b->setView(nullptr);
  if (uiServer) {
    detach(uiServer->content());
    uiServer->setView(nullptr);
  }
  if (uiReg) {
    detach(uiReg->content());
    uiReg->setView(nullptr);
  }
  uiServer.reset();
  uiReg.reset();
  detach(dim_);
  detach(ui);
}
