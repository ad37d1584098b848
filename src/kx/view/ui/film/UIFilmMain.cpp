/*
 * Runs the department's menu: it labels the buttons, supplies the status lines and opens the
 * screen for a button's number. Writing and shooting first pass a ProcessCheck, whose refusal is
 * shown as a message in place of the screen; the stored scripts open without one.
 */
#include "kx/view/ui/film/UIFilmMain.h"

#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/DepartmentUtil.h"
#include "kx/proxy/util/ProcessCheck.h"
#include "kx/util/AppUtil.h"

UIFilmMain::UIFilmMain() : UIDepartmentHub(FILE_NAME, NAME, COUNTER_KEY, "@ui.open_film") {}

void UIFilmMain::loadRhand() {
  UIDepartmentHub::loadRhand();
  // The keys count from 1: the button at index 0 takes "btn1".
  for (std::size_t i = 0; i < itemsButton.size(); ++i) itemsButton[i]->setText(getLang("btn" + std::to_string(i + 1)));
}

std::vector<std::string> UIFilmMain::statusLines() const {
  auto u = user();
  // Without a user the level is shown as 1.
  const int level = u ? DepartmentUtil::tvLevel(u->playerVO) : 1;
  return {getLang("txtdp"), getLang("txtLevel", {rt::Value(level)})};
}

namespace {

// Opens the screen by NAME when the check lets the action go on, else shows its refusal.
void afterCheck(const std::string& refusal, const char* screen) {
  // An empty string means the action may go on; otherwise it is a language key, translated before
  // it is shown.
  if (!refusal.empty()) {
    AppUtil::send(Notis::UI_SHOW_MSG, rt::Value(AppUtil::getLang(refusal)));
    return;
  }
  AppUtil::send(Notis::UI_SHOW, ScreenClass::named({}), screen);
}

}  // namespace

void UIFilmMain::buttonHandler(int number) {
  auto u = user();
  if (!u) return;
  switch (number) {
    case 1:
      afterCheck(ProcessCheck::scriptWriting(*u), "film_script_type");
      break;
    case 2:
      AppUtil::send(Notis::UI_SHOW, ScreenClass::named({}), "film_management_script");
      break;
    case 3:
      afterCheck(ProcessCheck::shooting(*u), "film_choose_script");
      break;
    default:
      break;
  }
}
