/*
 * Labels its two buttons once the package is loaded, refits the scene to the screen on each update
 * after that, and passes its own data on when the talk button opens the recommendations.
 */
#include "kx/view/ui/city/UIPubMain.h"

#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/view/ui/city/UIPubRecommended.h"
#include "kx/view/ui/system/ScreenFit.h"

UIPubMain::UIPubMain() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIPubMain::bindTable() const {
  static const BindTable table = Binds<UIPubMain>(UIBase::baseTable()).KX_BIND(btnOK);
  return table;
}

void UIPubMain::loadRhand() {
  UIBase::loadRhand();
  btnOK->setText(getLang("btnOK"));
  btnClose3->setText(getLang("btnClose3"));
}

void UIPubMain::update() {
  if (loaded()) ScreenFit::fill(*this);
}

void UIPubMain::talk() {
  AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UIPubRecommended>(data()), UIPubRecommended::NAME);
}
