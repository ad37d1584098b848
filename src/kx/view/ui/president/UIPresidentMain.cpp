/*
 * Draws the company card: a header filled once on loading, and a paged list of departments rebuilt
 * whenever the card updates or is told of a change. rebuild() turns the player's data into fresh
 * department records, stores them in the shared list and hands that list to a new pager, which
 * works with the row controls. Both paths read the player from the user proxy and cope with its
 * absence.
 */
#include "kx/view/ui/president/UIPresidentMain.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "kx/proxy/UserProxy.h"
#include "kx/proxy/util/DepartmentUtil.h"
#include "kx/proxy/util/ModelClock.h"
#include "kx/util/Lang.h"
#include "runtime/mvc/Facade.h"

UIPresidentMain::UIPresidentMain() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIPresidentMain::bindTable() const {
  static const BindTable table = Binds<UIPresidentMain>(UIBase::baseTable())
                                     .KX_BIND(image)
                                     .KX_BIND(itemsBtn1)
                                     .KX_BIND(itemsBtn2)
                                     .KX_BIND(mcStar)
                                     .KX_BIND(txtName)
                                     .KX_BIND(txtCashMoney)
                                     .KX_BIND(txtPrestige)
                                     .KX_BIND(itemsLine)
                                     .KX_BIND(btnUp)
                                     .KX_BIND(btnDown)
                                     .KX_BIND(txtPage);
  return table;
}

std::vector<std::string> UIPresidentMain::listNotificationInterests() const { return {UIPresidentMain_UPDATA}; }

void UIPresidentMain::handleNotification(const rt::Notification& note) {
  if (note.getName() == UIPresidentMain_UPDATA) rebuild();
}

// Joins the two numbers as text and parses the result back. The whole text must be used up and the
// value be above zero, so origin 12 with sex -1 gives "12-1", stops at the minus sign and falls
// back to -1. A number too large for int fails through ec in the same way.
int UIPresidentMain::headOf(const PlayerVO& p) {
  const std::string digits = std::to_string(p.origin_id) + std::to_string(p.sex);
  int head = -1;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), head);
  return ec == std::errc() && end == digits.data() + digits.size() && head > 0 ? head : -1;
}

void UIPresidentMain::loadRhand() {
  UIBase::loadRhand();
  itemsBtn1->setText(getLang("itemsBtn1"));
  itemsBtn2->setText(getLang("itemsBtn2"));
  itemsBtn1->setEnable(false);
  itemsBtn2->setEnable(false);
  // The header keeps the figures of this first loading for the rest of the run.
  auto u = facade() ? facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME) : nullptr;
  if (!u) return;
  const PlayerVO& p = u->playerVO;
  image->setHeadID(headOf(p));
  // The star control is given a value from 1 to 10 whatever the level, so level 0 shows as 1.
  mcStar->setValue(std::clamp(DepartmentUtil::presidentLevel(p), 1, 10));
  txtName->setText(Lang::plain(p.company_name));
  txtCashMoney->setText(std::to_string(p.money));
  txtPrestige->setText(std::to_string(p.prestige));
}

void UIPresidentMain::update() { rebuild(); }

std::vector<rt::Any> UIPresidentMain::departments(const PlayerVO& p, std::int64_t deviceMs) {
  std::vector<rt::Any> out;
  for (int id = DepartmentUtil::PRESIDENT; id <= DepartmentUtil::HRD; ++id) {
    auto d = std::make_shared<DepartmentVO>();
    d->department_id = id;
    // Level and end time are copied into the record, so a level that changes with the clock shows
    // only after the next rebuild.
    d->level = DepartmentUtil::level(p, id, deviceMs);
    d->end_time = DepartmentUtil::upgradeTime(p, id);
    out.emplace_back(std::move(d));
  }
  return out;
}

void UIPresidentMain::rebuild() {
  // The update notification can arrive before the screen has loaded; nothing is lost by returning,
  // because update() rebuilds too.
  if (!loaded()) return;
  auto u = facade() ? facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME) : nullptr;
  *shown_ = u ? departments(u->playerVO, ModelClock::deviceMs()) : std::vector<rt::Any>();
  // The list was refilled in place, so the pointer given out by shown() stays the same and its
  // holders see the new rows. Without a user it is empty, which still gets a pager.
  pager_ = std::make_unique<PageUtil>(btnUp, btnDown, txtPage, itemsLine, DataList(shown_));
}
