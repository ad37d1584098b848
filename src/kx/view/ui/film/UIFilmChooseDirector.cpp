/*
 * Offers the idle directors for the second line of the crew screen. It needs a film as its data:
 * without one setData hides the screen and update leaves the pager as it was. A notification makes
 * handleNotification close the chooser and forward the body as SELECT_DIRECTOR.
 */
#include "kx/view/ui/film/UIFilmChooseDirector.h"

#include "kx/proxy/UserProxy.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/ui/film/FilmScreens.h"
#include "kx/view/ui/film/UIFilmChoosePeople.h"

UIFilmChooseDirector::UIFilmChooseDirector() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIFilmChooseDirector::bindTable() const {
  static const BindTable table = Binds<UIFilmChooseDirector>(UIBase::baseTable())
                                     .KX_BIND(btnBack)
                                     .KX_BIND(txtName)
                                     .KX_BIND(btnUp)
                                     .KX_BIND(btnDown)
                                     .KX_BIND(txtPage)
                                     .KX_BIND(itemsLine);
  return table;
}

void UIFilmChooseDirector::setData(rt::Any value) {
  UIBase::setData(std::move(value));
  setVisible(film() != nullptr);
}

void UIFilmChooseDirector::update() {
  auto f = film();
  if (!f) return;
  btnBack->setText(getLang("btnBack"));
  txtName->setText(getLang("tip", {Lang::plain(f->film_name)}));
  auto u = filmscreens::user();
  // The idle list is read again on each update and a new pager replaces the old one; a missing
  // user gives an empty list.
  auto idle = u ? filmscreens::idleDirectors(*u) : std::make_shared<VOList<DirectorVO>>();
  pager_ = std::make_unique<PageUtil>(btnUp, btnDown, txtPage, itemsLine, DataList(idle));
}

void UIFilmChooseDirector::handleNotification(const rt::Notification& note) {
  close();
  // The body goes on unchanged; the crew screen ignores it if it holds no director.
  AppUtil::send(UIFilmChoosePeople::SELECT_DIRECTOR, note.getBody());
}

void UIFilmChooseDirector::close() { filmscreens::hide(NAME); }
