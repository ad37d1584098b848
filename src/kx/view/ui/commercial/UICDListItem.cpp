/*
 * Shows one vending machine with the company's own sales on it, and opens its shelf. setData
 * filters the player's sales down to this machine and gives them a small pager of their own,
 * nested inside the row. The button closes the machine list through a notification and passes the
 * same machine object to the shelf screen.
 */
#include "kx/view/ui/commercial/UICDListItem.h"

#include <cmath>

#include "kx/base/KXFacade.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/view/ui/commercial/UICDSell.h"
#include "runtime/mvc/Facade.h"

const BindTable& UICDListItem::bindTable() const {
  static const BindTable table = Binds<UICDListItem>()
                                     .KX_BIND(txtName)
                                     .KX_BIND(txtHot)
                                     .KX_BIND(txtPeople)
                                     .KX_BIND(txtCount)
                                     .KX_BIND(image)
                                     .KX_BIND(itemsType)
                                     .KX_BIND(btnLeft)
                                     .KX_BIND(btnRight)
                                     .KX_BIND(txtPage)
                                     .KX_BIND(btnOK);
  return table;
}

void UICDListItem::builder() {
  UIBaseControl::builder();
  btnOK->setText(getLang("btn_ok"));
}

// Both the shelf and the building must match, as the machine is identified by the pair. Null
// entries are skipped.
VOList<FilmProduceSellVO> UICDListItem::ownSales(const VOList<FilmProduceSellVO>& sales, const CDListVO& machine) {
  VOList<FilmProduceSellVO> out;
  for (const auto& s : sales)
    if (s && s->shelf_id == machine.shelf_id && s->street_building_id == machine.buildingID) out.push_back(s);
  return out;
}

void UICDListItem::setData(rt::Any value) {
  UIBaseControl::setData(std::move(value));
  auto m = machine();
  setVisible(m != nullptr);
  // Emptied first, so that a missing facade or user proxy leaves no sales of the machine shown
  // before.
  own_->clear();
  if (!m) {
    // Without a machine the pager is dropped and the panels are cleared by hand, because no new
    // pager will refill them.
    pager_.reset();
    for (const auto& panel : itemsType) panel->setData(rt::Any());
    return;
  }
  txtName->setText("");
  // Cuts the fraction off instead of rounding: 12.9 shows as 12.
  txtHot->setText(std::to_string(static_cast<std::int64_t>(std::trunc(m->ct))));
  txtPeople->setText("0");
  txtCount->setText(std::to_string(m->list_count) + "/" + std::to_string(CDListVO::MAX_COUNT));
  image->setGoodsType(MACHINE_PICTURE);
  if (AppUtil::facade) {
    if (auto user = AppUtil::facade->retrieveProxyAs<UserProxy>(UserProxy::NAME))
      *own_ = ownSales(user->playerSellList, *m);
  }
  pager_ = std::make_unique<PageUtil>(btnLeft, btnRight, txtPage, itemsType, DataList(own_));
  txtPage->setVisible(false);
  // Set after the pager is built, so this choice has the last word: the arrows appear from two
  // sales on.
  btnLeft->setVisible(own_->size() >= 2);
  btnRight->setVisible(own_->size() >= 2);
}

void UICDListItem::btnHandler() {
  auto m = machine();
  if (!m) return;
  // The list hides itself on this message, before the shelf is asked for. The local shared pointer
  // keeps the machine alive even if the row's data is cleared meanwhile.
  AppUtil::send(CLOSE_PANEL);
  AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UICDSell>(rt::Any(m)), UICDSell::NAME);
}
