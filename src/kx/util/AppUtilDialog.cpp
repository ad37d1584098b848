// The shortcuts to the shared dialog. They name it by its NAME only: the screen layer makes it
// from the screen catalogue, so the helpers need no screen class.
#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"

namespace {
constexpr const char* kDialogName = "UIShowTip";
}  // namespace

void AppUtil::showConfirm(std::string content, DialogRecord::Handler rhand, DialogRecord::Handler rhand2,
                          std::string btn1, std::string btn2) {
  DialogRecord r{std::move(content),   std::move(rhand), std::move(rhand2), std::move(btn1), std::move(btn2), {},
                 DialogRecord::CONFIRM};
  send(Notis::UI_SHOW, ScreenClass::named(rt::Any::of(std::move(r))), kDialogName);
}

void AppUtil::showMsg(std::string content, DialogRecord::Handler rhand, std::string btn3) {
  DialogRecord r{std::move(content), std::move(rhand), {}, {}, {}, std::move(btn3), DialogRecord::MESSAGE};
  send(Notis::UI_SHOW, ScreenClass::named(rt::Any::of(std::move(r))), kDialogName);
}
