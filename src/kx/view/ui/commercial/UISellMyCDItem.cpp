/*
 * Shows one film of the sell list with its stock, type and date, and opens UISellMyCDOK for it
 * when the sell button's handler runs. Labels are set once in builder, values on each setData.
 */
#include "kx/view/ui/commercial/UISellMyCDItem.h"

#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/FilmUtil.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/ui/commercial/UISellMyCDOK.h"
#include "runtime/kit/Format.h"

namespace {

constexpr int kColumns = 4;

}  // namespace

const BindTable& UISellMyCDItem::bindTable() const {
  static const BindTable table = Binds<UISellMyCDItem>()
                                     .KX_BIND(txtName)
                                     .KX_BIND(mcStar)
                                     .KX_BIND(image)
                                     .KX_BIND(labQuality)
                                     .KX_BIND(itemsType)
                                     .KX_BIND(itemsTxt)
                                     .KX_BIND(btnSell);
  return table;
}

void UISellMyCDItem::builder() {
  UIBaseControl::builder();
  btnSell->setText(getLang("btn_sell"));
  labQuality->setText(getLang("labQuality"));
  // Language keys count from 1, so the control at index 0 takes itemsType_1.
  for (std::size_t i = 0; i < itemsType.size(); ++i)
    itemsType[i]->setText(getLang("itemsType_" + std::to_string(i + 1)));
}

void UISellMyCDItem::setData(rt::Any value) {
  UIBaseControl::setData(std::move(value));
  auto f = film();
  setVisible(f != nullptr);
  if (!f) return;
  txtName->setText(Lang::plain(f->film_name));
  mcStar->setValue(1);
  image->setGoodsType(GOODS_PICTURE);
  // formatDate is given milliseconds, so the seconds in create_time are scaled: 86400 becomes
  // 86400000. Casting before the multiplication keeps the product from overflowing an integer.
  const std::string date = rt::formatDate(static_cast<double>(f->create_time) * 1000);
  const std::string values[kColumns] = {std::to_string(f->ordinary_quantity), date,
                                        Lang::plain(FilmUtil::getFilmType(f->film_type)), date};
  // Bounded on both sides: a layout with fewer fields drops the last values, and fields past the
  // fourth are left alone.
  for (std::size_t i = 0; i < itemsTxt.size() && i < kColumns; ++i) itemsTxt[i]->setText(values[i]);
}

void UISellMyCDItem::btnSellHandler() {
  // A row without a film ignores the tap.
  if (auto f = film()) AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UISellMyCDOK>(rt::Any(f)), UISellMyCDOK::NAME);
}
