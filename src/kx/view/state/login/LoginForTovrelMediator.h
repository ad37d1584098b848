#pragma once
// The channel's sign-in state: the background and the sign-in art, the server list and the
// registration panels. Signs in at the account service on its own connection, then at the
// chosen game server, and hands over to the loading state.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kx/base/net/AMFConnect.h"
#include "kx/base/ui/Placeholder.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"
#include "kx/view/state/login/KXAMFOper.h"
#include "runtime/core/Value.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/mvc/Mediator.h"

class Backdrop;
class KXLoader;
class UIServerList;
class UIReg;

class LoginForTovrelMediator : public rt::Mediator {
 public:
  static constexpr const char* NAME = "LoginForOstrandMediator";
  static constexpr const char* PACKAGE = "res/lang/cn/login.ui";

  LoginForTovrelMediator();
  ~LoginForTovrelMediator() override;

  void onRegister() override;
  void onRemove() override;

  // A call on the account connection, with the account service's envelope.
  void callAmf(std::string method, std::vector<rt::Value> args, KXAMFOper::Handler rhand, KXAMFOper::Handler fhand);
  // The game sign-in with the account service's reply data.
  void loginRhand1(const rt::Value& data);
  // Adopts a server file: a new game connection, the button's label, the server id.
  void xmlRhand(const std::string& text);
  // Shows a panel over the sign-in art, which takes no pointer input until the panel closes.
  void showUI(const rt::DisplayObjectPtr& panel);

  // Registration from the panel, after its checks: store, cover, register, sign in.
  void reg(const std::string& name, const std::string& pass);

  std::unique_ptr<AMFConnect> amf;  // the account connection
  std::string serverID;
  std::shared_ptr<UIServerList> uiServer;
  std::shared_ptr<UIReg> uiReg;
  rt::DisplayObjectPtr bd;
  rt::DisplayObjectPtr ui;
  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtPass = std::make_shared<UIText>();
  std::shared_ptr<UIButton> btnLogin;
  std::shared_ptr<UIButton> btnReg;
  std::shared_ptr<UIButton> btnServer;

 private:
  void artIn(const std::shared_ptr<KXLoader>& art);
  void login();
  void openServerList();
  void openReg();
  void remember(const std::string& name, const std::string& pass);
  void panelClosed(const rt::DisplayObject* closing);
  // Dims the sign-in behind the open panel, as the shared dialog does.
  void dimBelow(const rt::DisplayObjectPtr& panel);

  std::shared_ptr<KXLoader> art_;
  std::shared_ptr<Backdrop> dim_;
  rt::ListenerId keyListener_ = 0;
  bool signingIn_ = false;  // from the account call until the game sign-in fails
  Placeholder namePlaceholder_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
