/*
 * Pages the idle scenarists and passes a choice on. A row reports its scenarist with
 * SELECTED_ITEM; this screen closes itself and sends the same body on as SELECT_SCENARIST, which
 * the writing step listens for. The rows therefore know nothing of the wizard.
 */
#include "kx/view/ui/film/UIFilmScriptScenaristItem.h"

#include "kx/proxy/UserProxy.h"
#include "kx/util/AppUtil.h"
#include "kx/view/ui/film/FilmScreens.h"
#include "kx/view/ui/film/UIFilmScriptScenarist.h"

UIFilmScriptScenaristItem::UIFilmScriptScenaristItem() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIFilmScriptScenaristItem::bindTable() const {
  static const BindTable table = Binds<UIFilmScriptScenaristItem>(UIBase::baseTable())
                                     .KX_BIND(btnBack)
                                     .KX_BIND(txtName)
                                     .KX_BIND(btnUp)
                                     .KX_BIND(btnDown)
                                     .KX_BIND(txtPage)
                                     .KX_BIND(itemsLine);
  return table;
}

std::vector<std::string> UIFilmScriptScenaristItem::listNotificationInterests() const { return {SELECTED_ITEM}; }

void UIFilmScriptScenaristItem::handleNotification(const rt::Notification& note) {
  close();
  // The body goes on untouched, so it must stay a ScenaristVO: the writing step ignores anything
  // else.
  AppUtil::send(UIFilmScriptScenarist::SELECT_SCENARIST, note.getBody());
}

void UIFilmScriptScenaristItem::update() {
  btnBack->setText(getLang("btnBack"));
  txtName->setText(getLang("tip"));
  auto u = filmscreens::user();
  auto idle = u ? filmscreens::idleScenarists(*u) : std::make_shared<VOList<ScenaristVO>>();
  // Each update builds a new pager over a freshly fetched list; without a user the list is empty
  // rather than null.
  pager_ = std::make_unique<PageUtil>(btnUp, btnDown, txtPage, itemsLine, DataList(idle));
}

void UIFilmScriptScenaristItem::close() { filmscreens::hide(NAME); }
