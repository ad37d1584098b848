/*
 * Lists the idle actors and relays the one picked to the crew screen. setData only decides whether
 * the chooser shows; update builds the pager, whose rows send SELECTED_ITEM back here, and
 * handleNotification closes the chooser and passes the same body on as SELECT_ACTOR.
 */
#include "kx/view/ui/film/UIFilmChooseActor.h"

#include "kx/proxy/UserProxy.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/ui/film/FilmScreens.h"
#include "kx/view/ui/film/UIFilmChoosePeople.h"

UIFilmChooseActor::UIFilmChooseActor() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIFilmChooseActor::bindTable() const {
  static const BindTable table = Binds<UIFilmChooseActor>(UIBase::baseTable())
                                     .KX_BIND(btnBack)
                                     .KX_BIND(txtName)
                                     .KX_BIND(btnUp)
                                     .KX_BIND(btnDown)
                                     .KX_BIND(txtPage)
                                     .KX_BIND(itemsLine);
  return table;
}

void UIFilmChooseActor::setData(rt::Any value) {
  UIBase::setData(std::move(value));
  setVisible(film() != nullptr);
}

void UIFilmChooseActor::update() {
  auto f = film();
  if (!f) return;
  btnBack->setText(getLang("btnBack"));
  txtName->setText(getLang("tip", {Lang::plain(f->film_name)}));
  auto u = filmscreens::user();
  // Without a user the pager works on an empty list instead of a null one.
  auto idle = u ? filmscreens::idleActors(*u) : std::make_shared<VOList<ActorVO>>();
  pager_ = std::make_unique<PageUtil>(btnUp, btnDown, txtPage, itemsLine, DataList(idle));
}

// The name is not tested because SELECTED_ITEM is the single interest; a second one would need a
// test here.
void UIFilmChooseActor::handleNotification(const rt::Notification& note) {
  close();
  AppUtil::send(UIFilmChoosePeople::SELECT_ACTOR, note.getBody());
}

void UIFilmChooseActor::close() { filmscreens::hide(NAME); }
