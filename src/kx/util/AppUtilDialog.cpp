// The shortcuts to the shared dialog (in their own file: they need the dialog's class).
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/view/layer/ScreenClass.h"
#include "kx/view/ui/system/UIShowTip.h"

void AppUtil::showConfirm(std::string content, DialogRecord::Handler rhand, DialogRecord::Handler rhand2,
                          std::string btn1, std::string btn2) {
  DialogRecord r{std::move(content),   std::move(rhand), std::move(rhand2), std::move(btn1), std::move(btn2), {},
                 DialogRecord::CONFIRM};
  send(Notis::UI_SHOW, ScreenClass::body<UIShowTip>(rt::Any::of(std::move(r))), UIShowTip::NAME);
}

void AppUtil::showMsg(std::string content, DialogRecord::Handler rhand, std::string btn3) {
  DialogRecord r{std::move(content), std::move(rhand), {}, {}, {}, std::move(btn3), DialogRecord::MESSAGE};
  send(Notis::UI_SHOW, ScreenClass::body<UIShowTip>(rt::Any::of(std::move(r))), UIShowTip::NAME);
}
