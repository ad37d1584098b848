/*
 * Draws one vending machine slot in one of three states: hidden without a record, the empty-slot
 * texts when the record has no film, or a sale with its film. setData fills in what stays fixed
 * for a sale and then calls update, which works out the sold and remaining counts for the time it
 * is given. Once the figures come due, update asks claimEnd before it sends the refresh notice and
 * checks the sales results.
 */
#include "kx/view/ui/commercial/UICDSellItem.h"

#include "kx/proxy/util/FilmUtil.h"
#include "kx/proxy/util/ShelfUtil.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/ui/commercial/UICDSell.h"

const BindTable& UICDSellItem::bindTable() const {
  static const BindTable table = Binds<UICDSellItem>()
                                     .KX_BIND(txtEmpy1)
                                     .KX_BIND(txtEmpy2)
                                     .KX_BIND(txtType1)
                                     .KX_BIND(txtLevel1)
                                     .KX_BIND(txtSell1)
                                     .KX_BIND(txtCount1)
                                     .KX_BIND(txtCmp1)
                                     .KX_BIND(txtType)
                                     .KX_BIND(txtName)
                                     .KX_BIND(starLevel)
                                     .KX_BIND(txtCmp)
                                     .KX_BIND(image3)
                                     .KX_BIND(txtSell)
                                     .KX_BIND(txtCount);
  return table;
}

void UICDSellItem::builder() {
  UIBaseControl::builder();
  const std::pair<UIText*, const char*> labels[] = {{txtEmpy1.get(), "txtEmpy1"}, {txtEmpy2.get(), "txtEmpy2"},
                                                    {txtType1.get(), "txtType1"}, {txtLevel1.get(), "txtLevel1"},
                                                    {txtSell1.get(), "txtSell1"}, {txtCount1.get(), "txtCount1"},
                                                    {txtCmp1.get(), "txtCmp1"}};
  for (auto [field, key] : labels) field->setText(getLang(key));
}

// A record without a film counts as no sale, so a caller that gets a pointer may use filmVO
// without testing it.
std::shared_ptr<CDListSellVO> UICDSellItem::sale() const {
  auto s = data().get<CDListSellVO>();
  return s && s->filmVO ? s : nullptr;
}

// This is not the opposite of sale(): a row without a record is neither empty nor a sale.
bool UICDSellItem::empty() const {
  auto s = data().get<CDListSellVO>();
  return s && !s->filmVO;
}

void UICDSellItem::showFilled(bool filled) {
  txtEmpy1->setVisible(!filled);
  txtEmpy2->setVisible(!filled);
  for (UIControl* c : std::initializer_list<UIControl*>{txtType1.get(), txtLevel1.get(), txtSell1.get(),
                                                        txtCount1.get(), txtCmp1.get(), txtType.get(), txtName.get(),
                                                        txtCmp.get(), txtSell.get(), txtCount.get()})
    c->setVisible(filled);
  starLevel->setVisible(filled);
  image3->setVisible(filled);
}

void UICDSellItem::setData(rt::Any value) {
  UIBaseControl::setData(std::move(value));
  // Visibility follows the record, not the sale, so an empty slot stays on screen.
  setVisible(data().get<CDListSellVO>() != nullptr);
  auto s = sale();
  showFilled(s != nullptr);
  if (!s) return;
  const FilmVO& film = *s->filmVO;
  txtType->setText(Lang::plain(FilmUtil::getFilmType(film.film_type)));
  txtName->setText(Lang::plain(film.film_name));
  starLevel->setValue(FilmUtil::getQuantity(film.film_score));
  txtCmp->setText(Lang::plain(s->company_name));
  image3->setGoodsType(GOODS_PICTURE);
  // Fills the counts at once, so a reused row does not keep the last sale's numbers. A sale that
  // is already due can send its refresh from here.
  update(AppUtil::severTime.seconds());
}

bool UICDSellItem::update(double nowSeconds) {
  auto s = sale();
  if (!s) return false;
  const ShelfUtil::Figures f = ShelfUtil::figures(s->sell_quantity, s->sell_speed, s->event_time, nowSeconds);
  txtSell->setText(std::to_string(f.sold));
  txtCount->setText(std::to_string(f.remaining));
  // The counts are already written at this point, so a refused claim stops only the refresh.
  // Without a claimEnd, a due sale goes through on every call.
  if (!f.due || (claimEnd && !claimEnd(*s, f.past))) return false;
  AppUtil::send(UICDSell::UPDATE_DATA);
  UICDSell::checkSalesResults();
  return true;
}
