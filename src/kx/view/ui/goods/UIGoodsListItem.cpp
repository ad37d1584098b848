/*
 * Fills one row of the released films from its FilmVO and answers the row's two buttons. Burning
 * opens the UIGoodsProduce dialog with the film as its data. Deleting asks for confirmation,
 * checks the model for runs and sales of the film, and calls the server. The film leaves the model
 * only when the reply arrives, and UPDATE_DATA then makes the list and the department screen draw
 * themselves again.
 */
#include "kx/view/ui/goods/UIGoodsListItem.h"

#include <algorithm>

#include "kx/base/KXFacade.h"
#include "kx/base/net/AMFConnect.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/FilmUtil.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/ui/goods/UIGoodsList.h"
#include "kx/view/ui/goods/UIGoodsProduce.h"
#include "runtime/kit/Format.h"
#include "runtime/mvc/Facade.h"

namespace {

constexpr int kColumns = 5;

}  // namespace

const BindTable& UIGoodsListItem::bindTable() const {
  static const BindTable table = Binds<UIGoodsListItem>()
                                     .KX_BIND(image)
                                     .KX_BIND(txtName)
                                     .KX_BIND(labQuality)
                                     .KX_BIND(mcStar)
                                     .KX_BIND(itemsType)
                                     .KX_BIND(itemsTxt)
                                     .KX_BIND(btnOK)
                                     .KX_BIND(btnDel);
  return table;
}

UserProxy* UIGoodsListItem::user() {
  if (!AppUtil::facade) return nullptr;
  return AppUtil::facade->retrieveProxyAs<UserProxy>(UserProxy::NAME).get();
}

void UIGoodsListItem::builder() {
  UIBaseControl::builder();
  btnOK->setText(getLang("item_btn_ok"));
  btnDel->setText(getLang("item_del"));
  labQuality->setText(getLang("labQuality"));
  for (std::size_t i = 0; i < itemsType.size(); ++i)
    itemsType[i]->setText(getLang("itemsType" + std::to_string(i + 1)));
}

void UIGoodsListItem::setData(rt::Any value) {
  // The base stores the value first, because film() reads it back through data().
  UIBaseControl::setData(std::move(value));
  auto f = film();
  // Data that holds no film hides the row, and the old texts stay unseen in it.
  setVisible(f != nullptr);
  if (!f) return;
  image->setGoodsType(GOODS_PICTURE);
  txtName->setText(Lang::plain(f->film_name));
  mcStar->setValue(FilmUtil::getfilmStar(f->film_score));
  // The order is that of the itemsType captions, as both are filled by index. create_time counts
  // seconds and the formatter takes milliseconds, so it is multiplied as a double, which cannot
  // overflow an integer.
  const std::string values[kColumns] = {
      std::to_string(f->ordinary_quantity),
      rt::formatDate(static_cast<double>(f->create_time) * 1000),
      Lang::plain(FilmUtil::getFilmType(f->film_type)),
      std::to_string(f->paramount_quantity),
      Lang::plain(FilmUtil::getFilmTheme(f->film_theme)),
  };
  for (std::size_t i = 0; i < itemsTxt.size() && i < kColumns; ++i) itemsTxt[i]->setText(values[i]);
  UserProxy* u = user();
  // A film with a run still in filmProduceList cannot be burnt again until that run is gone.
  const bool burning = u && std::any_of(u->filmProduceList.begin(), u->filmProduceList.end(),
                                        [&](const auto& run) { return run->film_sn == f->film_sn; });
  btnOK->setEnable(!burning);
}

void UIGoodsListItem::burn() {
  if (auto f = film())
    AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UIGoodsProduce>(rt::Any(f)), UIGoodsProduce::NAME);
}

void UIGoodsListItem::confirmDelete() {
  if (!film()) return;
  // The confirmation may outlive this row. The weak pointer expires with the row's alive_, so a
  // late answer is dropped instead of using a dangling this.
  std::weak_ptr<int> alive = alive_;
  AppUtil::showConfirm(getLang("tip"), [this, alive](const rt::Any&) {
    if (!alive.expired()) deleteFilm();
  });
}

void UIGoodsListItem::deleteFilm() {
  auto f = film();
  UserProxy* u = user();
  if (!f || !u) return;
  const int sn = f->film_sn;
  auto same = [sn](const auto& r) { return r->film_sn == sn; };
  // A film that is being burnt or is on sale is refused with a message, since those records refer
  // to it by film_sn.
  if (std::any_of(u->filmProduceList.begin(), u->filmProduceList.end(), same) ||
      std::any_of(u->playerSellList.begin(), u->playerSellList.end(), same)) {
    AppUtil::send(Notis::UI_SHOW_MSG, rt::Value(getLang("error")));
    return;
  }
  if (!AppUtil::AMF) return;
  // The handler holds only the number and finds the model through the static user(), so it still
  // works when the row has been destroyed by the time of the reply.
  AppUtil::AMF->open("Vr_film.delete_film", {sn}, [sn](const rt::Value&) {
    UserProxy* model = user();
    if (!model) return;
    std::erase_if(model->filmList, [sn](const auto& film) { return film->film_sn == sn; });
    AppUtil::send(UIGoodsList::UPDATE_DATA);
  });
}
