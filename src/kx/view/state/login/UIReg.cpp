/*
 * Binds the registration art to its fields and buttons, checks what was typed and passes it to the
 * sign-in mediator. The panel makes no call itself and stays open after OK; reg closes it once the
 * account service has accepted.
 */
#include "kx/view/state/login/UIReg.h"

#include "kx/base/KXFacade.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/view/state/login/LoginCheck.h"
#include "kx/view/state/login/LoginForTovrelMediator.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/TextField.h"
#include "runtime/mvc/Facade.h"

UIReg::UIReg()
    : btnOK(std::make_shared<UIButton>([this](UIButton&) { okHandler(); })),
      btnClear(std::make_shared<UIButton>([this](UIButton&) { close(); })) {}

void UIReg::setViewComponent(rt::Any view) {
  KXMediator::setViewComponent(view);
  auto c = container();
  if (!c) return;
  txtName->setView(c->getChildByName("txtName"));
  txtPass->setView(c->getChildByName("txtPass"));
  txtTips->setView(c->getChildByName("txtTips"));
  btnOK->setView(c->getChildByName("btnOK"));
  btnClear->setView(c->getChildByName("btnClear"));
  txtName->setEnableEdit(true);
  txtPass->setEnableEdit(true);
  if (auto f = txtPass->textField()) f->setDisplayAsPassword(true);
  txtTips->setText(AppUtil::getLang("@ui.reg_tip"));
  btnOK->setText(AppUtil::getLang("@ui.tip_confirm"));
  btnClear->setText(AppUtil::getLang("@ui.tip_close"));
}

void UIReg::okHandler() {
  const std::string refusal = LoginCheck::registration(txtName->text(), txtPass->text());
  if (!refusal.empty()) {
    AppUtil::showMsg(refusal);
    return;
  }
  // Looked up by its registered name, so the panel holds no pointer to its owner; if none is
  // registered, OK does nothing.
  auto login = AppUtil::facade
                   ? AppUtil::facade->retrieveMediatorAs<LoginForTovrelMediator>(LoginForTovrelMediator::NAME)
                   : nullptr;
  // The texts go as typed, spaces included; reg strips them.
  if (login) login->reg(txtName->text(), txtPass->text());
}

void UIReg::close() {
  auto view = content();
  // The removal itself tells the listener set in showUI to lift the dimming.
  if (view && view->parent()) view->parent()->removeChild(view.get());
}
