/*
 * Fills the icon bar with the numbers 1 to 10 and turns a press into a request to show a screen.
 * The drag list carries plain icon numbers, and a table gives each number its screen and, for
 * some, a check on the player's data. A check answers with a text key: an empty one lets the
 * screen open, and any other is shown as a message instead.
 */
#include "kx/view/layer/office/MainIconPanel.h"

#include <array>
#include <numeric>

#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/ProcessCheck.h"
#include "kx/util/AppUtil.h"
#include "runtime/mvc/Facade.h"

namespace {

struct Icon {
  const char* screen;
  std::string (*check)(const UserProxy&);
};

std::string shootingCheck(const UserProxy& user) { return ProcessCheck::shooting(user); }

// Icon n is entry n - 1: the screen it opens, by NAME, and the check made first.
constexpr std::array<Icon, MainIconPanel::ICONS> kIcons{{
    {"UIPersonnel", nullptr},
    {"UISeachMain", nullptr},
    {"film_script_type", &ProcessCheck::scriptWriting},
    {"film_choose_script", &shootingCheck},
    {"UIGoodsList", nullptr},
    {"city_main", nullptr},
    {"UIStarfilmtelevision", &ProcessCheck::partTimeWork},
    {"bag", nullptr},
    {"UINewsMain", nullptr},
    {"UITaskMain", nullptr},
}};

}  // namespace

void MainIconPanel::setViewComponent(rt::Any view) {
  // The drag list was made from the rows of the old view, so it goes before the base class swaps
  // the view.
  dragPage.reset();
  UIBaseControl::setViewComponent(std::move(view));
  if (!content()) return;
  setFileName("ui");
  dragPage = std::make_unique<DragPageUtil>(*this, itemsButton);
  auto icons = std::make_shared<std::vector<int>>(ICONS);
  std::iota(icons->begin(), icons->end(), 1);
  dragPage->update(DataList(icons));
}

void MainIconPanel::onRegister() {
  if (rt::Facade* f = facade()) userProxy = f->retrieveProxyAs<UserProxy>(UserProxy::NAME);
}

void MainIconPanel::onRemove() {
  dragPage.reset();
  userProxy.reset();
  UIBaseControl::onRemove();
}

void MainIconPanel::itemsButtonHandler(UIMainButton& button) {
  const int n = button.icon();
  // Guards the table index: icon 1 reads entry 0 and icon 10 reads entry 9.
  if (n < 1 || n > ICONS) return;
  const Icon& icon = kIcons[static_cast<std::size_t>(n - 1)];
  if (icon.check) {
    // Without the player model a checked icon does nothing, while the unchecked ones still open.
    if (!userProxy) return;
    if (const std::string refusal = icon.check(*userProxy); !refusal.empty()) {
      AppUtil::send(Notis::UI_SHOW_MSG, rt::Value(AppUtil::getLang(refusal)));
      return;
    }
  }
  AppUtil::send(Notis::UI_SHOW, ScreenClass::named({}), icon.screen);
}

const BindTable& MainIconPanel::bindTable() const {
  static const BindTable table = Binds<MainIconPanel>().KX_BIND(itemsButton).drag("dragPage", &MainIconPanel::dragPage);
  return table;
}
