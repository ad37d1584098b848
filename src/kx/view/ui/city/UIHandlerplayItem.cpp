/*
 * Draws one film row and turns a press of its button into a placement notice. btnHand() tests the
 * user's monthly limit first and either shows the refusal text or sends the film as the body of
 * CLICK_PUTIN, which UIHandlerplay turns into the server request. A row without a film hides
 * itself and ignores presses.
 */
#include "kx/view/ui/city/UIHandlerplayItem.h"

#include "kx/base/KXFacade.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/FilmUtil.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/ui/city/CinemaUtil.h"
#include "kx/view/ui/city/UIHandlerplay.h"
#include "runtime/mvc/Facade.h"

const BindTable& UIHandlerplayItem::bindTable() const {
  static const BindTable table = Binds<UIHandlerplayItem>().KX_BIND(btnOK).KX_BIND(image).KX_BIND(itemsType);
  return table;
}

void UIHandlerplayItem::builder() {
  UIBaseControl::builder();
  btnOK->setText(getLang("btnOK"));
}

void UIHandlerplayItem::setData(rt::Any value) {
  UIBaseControl::setData(std::move(value));
  auto f = film();
  setVisible(f != nullptr);
  if (!f) return;
  image->setGoodsType(CinemaUtil::GOODS_PICTURE);
  const std::string values[] = {
      Lang::plain(f->film_name),
      std::to_string(f->paramount_quantity),
      Lang::plain(FilmUtil::getFilmType(f->film_type)),
      Lang::plain(FilmUtil::getFilmTheme(f->film_theme)),
      std::to_string(f->film_score),
      std::to_string(f->screenplay_score),
  };
  // Bounded by both counts, so a layout with fewer or more fields than the six values stays in
  // range.
  for (std::size_t i = 0; i < itemsType.size() && i < std::size(values); ++i)
    itemsType[i]->setText(getLang("itemsType" + std::to_string(i + 1), {values[i]}));
}

std::string UIHandlerplayItem::refusal(const UserProxy& user) {
  // Outside levels 1 to 10 there is no monthly limit to reach; the server still decides.
  const auto limit = user.setLimit(UserProxy::SET_HDCD);
  // With a limit of 20, a count of 19 passes and 20 is refused. The result is a text key that
  // btnHand() looks up, and an empty one lets the placement go on.
  return limit && user.hdCdCon >= *limit ? "@ui.main_icon_film_8" : std::string();
}

void UIHandlerplayItem::btnHand() {
  auto f = film();
  if (!f || !AppUtil::facade) return;
  auto user = AppUtil::facade->retrieveProxyAs<UserProxy>(UserProxy::NAME);
  if (!user) return;
  if (const std::string refused = refusal(*user); !refused.empty()) {
    AppUtil::send(Notis::UI_SHOW_MSG, rt::Value(AppUtil::getLang(refused)));
    return;
  }
  AppUtil::send(UIHandlerplay::CLICK_PUTIN, rt::Any(f));
}
