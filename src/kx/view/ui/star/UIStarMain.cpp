/*
 * Supplies the button texts, status lines and button action that are particular to this
 * department, on top of UIDepartmentHub. Only the first button leads anywhere: it opens the actor
 * list.
 */
#include "kx/view/ui/star/UIStarMain.h"

#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/DepartmentUtil.h"
#include "kx/util/AppUtil.h"
#include "kx/view/ui/star/UIStarActorList.h"

UIStarMain::UIStarMain() : UIDepartmentHub(FILE_NAME, NAME, COUNTER_KEY, "@ui.open_star") {}

void UIStarMain::loadRhand() {
  UIDepartmentHub::loadRhand();
  for (std::size_t i = 0; i < itemsButton.size(); ++i) {
    itemsButton[i]->setText(getLang("btn" + std::to_string(i + 1)));
    // Matches buttonHandler(), which acts on number 1 alone; a further button needs a change in
    // both places.
    if (i > 0) itemsButton[i]->setEnable(false);
  }
}

std::vector<std::string> UIStarMain::statusLines() const {
  // Without a user model only the title line is given, since the level and the actor count are
  // read from it.
  auto u = user();
  if (!u) return {getLang("txtdp")};
  // The department's gains are not in play yet: both always read 0.
  return {getLang("txtdp"), getLang("txtLevel", {DepartmentUtil::starLevel(u->playerVO)}),
          getLang("txtCon", {static_cast<int>(u->actorList.size())}), getLang("txtIncome", {0}),
          getLang("txtHoist", {0})};
}

void UIStarMain::buttonHandler(int number) {
  if (number == 1) AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UIStarActorList>(), UIStarActorList::NAME);
}
