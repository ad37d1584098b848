/*
 * Pages through the company's films that still have ordinary CDs. Each update filters the user's
 * film list afresh and builds a new pager on the result, and the shelf's refresh notice hides the
 * screen.
 */
#include "kx/view/ui/commercial/UISellMyCD.h"

#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/view/ui/commercial/UICDSell.h"
#include "runtime/mvc/Facade.h"

UISellMyCD::UISellMyCD() : UIBase(FILE_NAME, NAME) {}

const BindTable& UISellMyCD::bindTable() const {
  static const BindTable table =
      Binds<UISellMyCD>(UIBase::baseTable()).KX_BIND(itemsLine).KX_BIND(btnUp).KX_BIND(btnDown).KX_BIND(txtPage);
  return table;
}

std::vector<std::string> UISellMyCD::listNotificationInterests() const { return {UICDSell::UPDATE_DATA}; }

void UISellMyCD::handleNotification(const rt::Notification&) { AppUtil::send(Notis::UI_HIDE, rt::Value(NAME)); }

VOList<FilmVO> UISellMyCD::listed(const VOList<FilmVO>& films) {
  VOList<FilmVO> out;
  for (const auto& f : films)
    if (f && f->ordinary_quantity >= 1) out.push_back(f);
  return out;
}

void UISellMyCD::update() {
  if (!loaded()) return;
  // Emptied first, so a row the new page does not fill keeps no old film.
  for (const auto& row : itemsLine) row->setData(rt::Any());
  std::shared_ptr<UserProxy> user;
  if (facade()) user = facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME);
  *shown_ = user ? listed(user->filmList) : VOList<FilmVO>();
  // The pager is built on shown_, so the list has to be refilled before this line.
  pager_ = std::make_unique<PageUtil>(btnUp, btnDown, txtPage, itemsLine, DataList(shown_));
}
