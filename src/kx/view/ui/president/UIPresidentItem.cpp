/*
 * Shows one department record as a row and decides whether its upgrade button may be pressed.
 * setData() takes the name and level from the record, but asks canUpgrade() about the live player
 * data, so the button follows the user proxy rather than the record. A press passes the same
 * record on to the upgrade dialog.
 */
#include "kx/view/ui/president/UIPresidentItem.h"

#include "kx/base/KXFacade.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/DepartmentUtil.h"
#include "kx/proxy/util/ModelClock.h"
#include "kx/proxy/vo/DepartmentVO.h"
#include "kx/util/AppUtil.h"
#include "kx/util/VOUtil.h"
#include "kx/view/ui/president/UIPresidentUpdata.h"
#include "runtime/display/MovieClip.h"
#include "runtime/mvc/Facade.h"

const BindTable& UIPresidentItem::bindTable() const {
  static const BindTable table =
      Binds<UIPresidentItem>().KX_BIND(image).KX_BIND(txtName).KX_BIND(txtLV).KX_BIND(txtExp).KX_BIND(expMC).KX_BIND(
          btnOK);
  return table;
}

void UIPresidentItem::builder() {
  UIBaseControl::builder();
  btnOK->setText(getLang("btnOK"));
}

bool UIPresidentItem::canUpgrade(const PlayerVO& p, int id, std::int64_t deviceMs) {
  // This guard also keeps unknown ids away from the level and time lookups below.
  if (id < DepartmentUtil::PRESIDENT || id > DepartmentUtil::HRD) return false;
  // A running upgrade: its end time still ahead of the current second.
  if (static_cast<std::int64_t>(DepartmentUtil::upgradeTime(p, id)) > deviceMs / 1000) return false;
  // Levels are taken at the same deviceMs as the running check. That check works in whole seconds:
  // at 5999 ms an end time of 5 counts as over, while 6 still blocks.
  const int president = DepartmentUtil::level(p, DepartmentUtil::PRESIDENT, deviceMs);
  // With the president at 3, a department at 2 may rise, but one at 3 must wait until the
  // president reaches 4.
  if (id != DepartmentUtil::PRESIDENT) return president > DepartmentUtil::level(p, id, deviceMs);
  if (president >= TOP_LEVEL) return false;
  // The president rises only when the other departments all equal its level: 3 with 3, 3, 3, 3
  // passes, and a single 2 refuses it.
  for (int other = DepartmentUtil::PRODUCT; other <= DepartmentUtil::HRD; ++other)
    if (DepartmentUtil::level(p, other, deviceMs) != president) return false;
  return true;
}

void UIPresidentItem::setData(rt::Any value) {
  UIBaseControl::setData(std::move(value));
  auto d = data().get<DepartmentVO>();
  if (!d) {
    setVisible(false);
    return;
  }
  setVisible(true);
  image->setHeadID(-1);
  txtName->setText(DepartmentUtil::getName(d->department_id));
  txtLV->setText(std::to_string(d->level));
  txtExp->setText(std::to_string(d->level) + "/" + std::to_string(TOP_LEVEL));
  if (auto clip = expMC->movieClip()) VOUtil::renewPlanBar(*clip, d->level, TOP_LEVEL);
  auto u = AppUtil::facade ? AppUtil::facade->retrieveProxyAs<UserProxy>(UserProxy::NAME) : nullptr;
  // Without a user proxy the button stays disabled, since there are no levels to compare.
  btnOK->setEnable(u && canUpgrade(u->playerVO, d->department_id, ModelClock::deviceMs()));
}

void UIPresidentItem::okHandler() {
  if (!data().get<DepartmentVO>()) return;
  AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UIPresidentUpdata>(data()), UIPresidentUpdata::NAME);
}
