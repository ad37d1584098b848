/*
 * Puts the personnel office's texts into the shared department hub: button captions once loaded,
 * status lines read from the current user on each call, and a first button that opens the staff
 * roster.
 */
#include "kx/view/ui/personnel/UIPersonnelMain.h"

#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/DepartmentUtil.h"
#include "kx/util/AppUtil.h"
#include "kx/view/ui/personnel/UIPersonnelEmployeesList.h"

UIPersonnelMain::UIPersonnelMain() : UIDepartmentHub(FILE_NAME, NAME, COUNTER_KEY, "@ui.open_personnel") {}

void UIPersonnelMain::loadRhand() {
  UIDepartmentHub::loadRhand();
  // The index starts at 0 but the language keys at 1, so itemsButton[0] takes "btn1"; each button
  // present needs its own key.
  for (std::size_t i = 0; i < itemsButton.size(); ++i) itemsButton[i]->setText(getLang("btn" + std::to_string(i + 1)));
}

std::vector<std::string> UIPersonnelMain::statusLines() const {
  auto u = user();
  if (!u) return {getLang("txtdp")};
  return {getLang("txtdp"), getLang("txtLevel", {DepartmentUtil::hrdLevel(u->playerVO)}),
          getLang("txtSpy", {rt::Value(getLang("tip_no"))}),
          getLang("txtIncome", {rt::Value(DepartmentUtil::departmentGain(u->playerVO))})};
}

void UIPersonnelMain::buttonHandler(int number) {
  if (number == 1)
    AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UIPersonnelEmployeesList>(), UIPersonnelEmployeesList::NAME);
}
