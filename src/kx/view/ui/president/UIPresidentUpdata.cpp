/*
 * Presents the next upgrade of one department and sends the request for it. The record passed in
 * supplies only the department id; update() reads the level afresh from the user proxy, so the
 * texts match the player's present state. The button first checks for a full process list, then
 * calls the server, and the reply refreshes the other screens before hiding this one.
 */
#include "kx/view/ui/president/UIPresidentUpdata.h"

#include "kx/base/net/AMFConnect.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/DepartmentUtil.h"
#include "kx/proxy/util/ProcessCheck.h"
#include "kx/proxy/vo/DepartmentVO.h"
#include "kx/util/AppUtil.h"
#include "kx/view/layer/office/TimerPanel.h"
#include "kx/view/ui/president/UIPresidentMain.h"
#include "runtime/kit/Format.h"
#include "runtime/mvc/Facade.h"

UIPresidentUpdata::UIPresidentUpdata() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIPresidentUpdata::bindTable() const {
  static const BindTable table = Binds<UIPresidentUpdata>(UIBase::baseTable())
                                     .KX_BIND(txtName)
                                     .KX_BIND(txtLevel)
                                     .KX_BIND(txtContent1)
                                     .KX_BIND(txtContent2)
                                     .KX_BIND(txtMoney)
                                     .KX_BIND(txtTime)
                                     .KX_BIND(btnOK);
  return table;
}

void UIPresidentUpdata::loadRhand() {
  UIBase::loadRhand();
  btnOK->setText(getLang("btnOK"));
}

long long UIPresidentUpdata::cost(int departmentId, int level) {
  // The level is widened before multiplying, so the product is not computed in int. From level 3
  // the president's office costs 180000 and any other department 90000.
  return static_cast<long long>(level) * (departmentId == DepartmentUtil::PRESIDENT ? 60000 : 30000);
}

int UIPresidentUpdata::departmentId() const {
  auto d = data().get<DepartmentVO>();
  // Zero stands for a missing record; it lies outside the department range, so update() and
  // okHandler() both stop on it.
  return d ? d->department_id : 0;
}

void UIPresidentUpdata::update() {
  if (!loaded()) return;
  const int id = departmentId();
  auto u = facade() ? facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME) : nullptr;
  if (!u || id < DepartmentUtil::PRESIDENT || id > DepartmentUtil::HRD) return;
  const int level = DepartmentUtil::level(u->playerVO, id, ModelClock::deviceMs());
  txtName->setText(DepartmentUtil::getName(id));
  txtLevel->setText(std::to_string(level));
  txtContent1->setText(getLang("type" + std::to_string(id)));
  std::string condition = getLang("tip", {level + 1});
  // The condition names the level to be reached, and the president's office adds a second line: at
  // level 3 the tips receive 4 and 310.
  if (id == DepartmentUtil::PRESIDENT) condition += "\n" + getLang("tip1", {level * 100 + 10});
  txtContent2->setText(condition);
  txtMoney->setText(std::to_string(cost(id, level)));
  txtTime->setText(rt::formatDuration(UPGRADE_SECONDS));
}

void UIPresidentUpdata::okHandler() {
  const int id = departmentId();
  if (id == 0) return;
  auto u = facade() ? facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME) : nullptr;
  // The full check needs a user; without one the request still goes out and the server has the
  // last word.
  if (u && ProcessCheck::full(*u)) {
    AppUtil::send(Notis::UI_SHOW_MSG, rt::Value(AppUtil::getLang(ProcessCheck::FULL)));
    return;
  }
  if (!AppUtil::AMF) return;
  // The callback captures nothing, so a reply that comes after the dialog is gone touches none of
  // its members.
  AppUtil::AMF->open("Vr_player.upgrade_department", {id}, [](const rt::Value&) {
    AppUtil::send(TimerPanel::UPDATE_MENU);
    AppUtil::send(UIPresidentMain::UIPresidentMain_UPDATA);
    AppUtil::send(Notis::UI_HIDE, rt::Value(NAME));
  });
}
