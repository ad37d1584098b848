/*
 * Runs the last wizard step on a record shared with the earlier steps: fill() shows its type,
 * theme and grade and puts the automatic pick into scenaristVO, and showScenarist() displays
 * whatever that field holds. A choice made by the player arrives as a SELECT_SCENARIST
 * notification and replaces the pick. Writing then sends the type, the theme and the scenarist's
 * number to the server. Data may come before or after the parts are loaded, so both setData() and
 * loadRhand() can start the fill.
 */
#include "kx/view/ui/film/UIFilmScriptScenarist.h"

#include "kx/base/net/AMFConnect.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/util/FilmUtil.h"
#include "kx/proxy/util/ScenaristUtil.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/layer/office/TimerPanel.h"
#include "kx/view/ui/film/FilmScreens.h"

UIFilmScriptScenarist::UIFilmScriptScenarist() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIFilmScriptScenarist::bindTable() const {
  // Built on the first call and then shared by all instances, so it must not depend on the state
  // of one screen.
  static const BindTable table = Binds<UIFilmScriptScenarist>(UIBase::baseTable())
                                     .KX_BIND(image)
                                     .KX_BIND(bj_image)
                                     .KX_BIND(txtTheme)
                                     .KX_BIND(txtType)
                                     .KX_BIND(txtGroup)
                                     .KX_BIND(itemsType)
                                     .KX_BIND(btnOK)
                                     .KX_BIND(btnUp)
                                     .KX_BIND(btnDown);
  return table;
}

std::vector<std::string> UIFilmScriptScenarist::listNotificationInterests() const { return {SELECT_SCENARIST}; }

void UIFilmScriptScenarist::handleNotification(const rt::Notification& note) {
  auto r = record();
  auto chosen = note.getBody().get<ScenaristVO>();
  if (!r || !chosen) return;
  // Stored in the shared record, where writeHandler() reads it. Only showScenarist() follows,
  // since fill() would put the automatic pick back over the player's choice.
  r->scenaristVO = chosen;
  showScenarist();
}

void UIFilmScriptScenarist::setData(rt::Any value) {
  UIBase::setData(std::move(value));
  if (!record()) {
    setVisible(false);
    return;
  }
  setVisible(true);
  // Before loading there is nothing to write into; loadRhand() then does the fill from the record
  // kept here.
  if (loaded()) fill();
}

void UIFilmScriptScenarist::loadRhand() {
  UIBase::loadRhand();
  btnOK->setText(getLang("btnOK"));
  btnUp->setText(getLang("btnUp"));
  btnDown->setText(getLang("btnDown"));
  if (record())
    fill();
  else
    setVisible(false);
}

void UIFilmScriptScenarist::fill() {
  auto r = record();
  if (!r) return;
  image->setOther(2);
  txtTheme->setText(getLang("theme", {Lang::plain(FilmUtil::getFilmTheme(r->film_theme))}));
  txtType->setText(getLang("type", {Lang::plain(FilmUtil::getFilmType(r->film_type))}));
  // Worked out afresh from type and theme, not read from the record's film_group; the automatic
  // pick below needs it too.
  const std::string grade = FilmUtil::getFilmGroup(r->film_type, r->film_theme);
  txtGroup->setText(getLang("group", {Lang::plain(grade)}));
  auto u = filmscreens::user();
  // Cleared first, so that without a user the record holds no scenarist from an earlier run and
  // the write button goes off.
  r->scenaristVO = nullptr;
  if (u) {
    auto idle = filmscreens::idleScenarists(*u);
    r->scenaristVO = FilmUtil::getFilmAutoPeople(r->film_type, grade, *idle);
  }
  showScenarist();
}

void UIFilmScriptScenarist::showScenarist() {
  auto r = record();
  const std::shared_ptr<ScenaristVO> s = r ? r->scenaristVO : nullptr;
  // Writing needs a scenarist: with none idle there is nothing to send.
  btnDown->setEnable(s != nullptr);
  if (!s) {
    bj_image->setUrl("");
    for (const auto& t : itemsType) t->setText("");
    if (!itemsType.empty()) itemsType[0]->setText(getLang("none"));
    return;
  }
  bj_image->setHeadID(s->head_id);
  const std::vector<std::string> lines = {
      getLang("item1", {Lang::plain(s->scenarist_name)}),
      getLang("item2", {s->talent1}),
      getLang("item3", {s->talent2}),
      getLang("item4", {s->talent3}),
      getLang("item5", {s->talent4}),
      getLang("item6", {s->efficiency}),
      getLang("item7", {ScenaristUtil::getScenaristProficiency(*s)}),
  };
  // Each text part takes the line with its own index and surplus parts are emptied: with nine
  // parts and seven lines, parts 7 and 8 become blank.
  for (std::size_t i = 0; i < itemsType.size(); ++i) itemsType[i]->setText(i < lines.size() ? lines[i] : "");
}

// The choice does not come back through the record passed here but by notification, which
// handleNotification() stores.
void UIFilmScriptScenarist::chooseHandler() { filmscreens::show("film_script_scenaristlist", rt::Any(record())); }

void UIFilmScriptScenarist::backHandler() {
  filmscreens::show("film_script_theme", rt::Any(record()));
  filmscreens::hide(NAME);
}

// The screen closes as soon as the call is sent, without waiting for the reply. The reply callback
// captures nothing, so it can still ask for the menu update after this screen is gone.
void UIFilmScriptScenarist::writeHandler() {
  auto r = record();
  if (!r || !r->scenaristVO || !AppUtil::AMF) return;
  AppUtil::AMF->open("Vr_film.make_script", {r->film_type, r->film_theme, r->scenaristVO->scenarist_sn},
                     [](const rt::Value&) { AppUtil::send(TimerPanel::UPDATE_MENU); });
  filmscreens::hide(NAME);
}
