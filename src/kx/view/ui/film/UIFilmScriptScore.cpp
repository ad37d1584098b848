/*
 * Names a finished script and sends it to the server. update() looks up the last film still in
 * status SCRIPT_EDITOR, shows its values and keeps it in the film member, which finish() later
 * uses for its number. Both buttons lead to finish() and differ only in whether the script choice
 * for shooting opens after the reply.
 */
#include "kx/view/ui/film/UIFilmScriptScore.h"

#include "kx/base/net/AMFConnect.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/FilmStatus.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/FilmUtil.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/layer/office/TopMediator.h"
#include "kx/view/ui/film/FilmScreens.h"
#include "kx/view/ui/system/NameRule.h"
#include "runtime/display/MouseEvent.h"

UIFilmScriptScore::UIFilmScriptScore() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIFilmScriptScore::bindTable() const {
  static const BindTable table = Binds<UIFilmScriptScore>(UIBase::baseTable())
                                     .KX_BIND(btnUp)
                                     .KX_BIND(btnDown)
                                     .KX_BIND(btnAuto)
                                     .KX_BIND(txtTip)
                                     .KX_BIND(txtName)
                                     .KX_BIND(itemsType)
                                     .KX_BIND(mcStar1);
  return table;
}

void UIFilmScriptScore::loadRhand() {
  UIBase::loadRhand();
  btnUp->setText(getLang("btnUp"));
  btnDown->setText(getLang("btnDown"));
  btnAuto->setText(getLang("btnAuto"));
  txtName->setEnableEdit(true);
  txtName->addEvent(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { pressName(); });
}

std::string UIFilmScriptScore::defaultName() const {
  auto u = filmscreens::user();
  // One above the player's film count: four films give 5, and without a user the number is 1.
  return getLang("defaultName", {(u ? u->playerVO.film_quantity : 0) + 1});
}

void UIFilmScriptScore::update() {
  auto u = filmscreens::user();
  film = u ? filmscreens::lastFilm(*u, FilmStatus::SCRIPT_EDITOR) : nullptr;
  txtTip->setText(getLang("tip"));
  // Each update puts the default name back, so a name typed before it is lost.
  txtName->setText(defaultName());
  btnAuto->setEnable(false);
  // Without a script waiting there is nothing to name: the buttons stay off.
  btnUp->setEnable(film != nullptr);
  btnDown->setEnable(film != nullptr);
  if (!film) {
    for (const auto& t : itemsType) t->setText("");
    mcStar1->setValue(0);
    return;
  }
  const std::vector<std::string> lines = {
      getLang("item1", {film->screenplay_score}),
      getLang("item2", {Lang::plain(film->scenarist)}),
      getLang("item3", {Lang::plain(FilmUtil::getFilmType(film->film_type))}),
      getLang("item4", {Lang::plain(FilmUtil::getFilmTheme(film->film_theme))}),
      getLang("item5", {Lang::plain(FilmUtil::getFilmGroup(film->film_type, film->film_theme))}),
  };
  for (std::size_t i = 0; i < itemsType.size(); ++i) itemsType[i]->setText(i < lines.size() ? lines[i] : "");
  mcStar1->setValue(FilmUtil::getscreenplayStar(film->screenplay_score));
}

void UIFilmScriptScore::pressName() {
  if (txtName->text() == defaultName()) txtTip->setText("");
}

std::string UIFilmScriptScore::trimmed(std::string_view text) {
  // Only these six ASCII characters count as white space, so the bytes of multibyte UTF-8
  // characters are never cut.
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  // The loops only narrow the view and the copy is made here. Inner spaces stay: "  a b \n" gives
  // "a b", and text of nothing but white space gives an empty string.
  return std::string(text);
}

void UIFilmScriptScore::finish(bool shootNow) {
  if (!film || !AppUtil::AMF) return;
  const std::string name = trimmed(txtName->text());
  // Measured after trimming, so outer spaces do not count. Exactly 24 units pass and 25 are
  // refused; the return comes before the hide, so the player can correct the name.
  if (NameRule::ansiLength(name) > MAX_NAME_UNITS) {
    AppUtil::send(Notis::UI_SHOW_MSG, rt::Value(getLang("film_name_len")));
    return;
  }
  // alive_ dies with this screen, so an expired pointer tells the reply that the captured this is
  // gone and must not be touched.
  std::weak_ptr<int> alive = alive_;
  AppUtil::AMF->open("Vr_film.finish_script", {film->film_sn, name}, [this, alive, shootNow](const rt::Value&) {
    if (alive.expired()) return;
    auto u = filmscreens::user();
    // With a limit of 5, a list of 5 films stops here with the message, so neither the script
    // choice nor the info panel follows; a list of 4 goes on.
    if (u && static_cast<int>(u->filmList.size()) >= u->productFilmMax()) {
      AppUtil::send(Notis::UI_SHOW_MSG, rt::Value(getLang("film_full")));
      return;
    }
    if (shootNow) filmscreens::show("film_choose_script");
    AppUtil::send(TopMediator::LEFT_SHOW_INFO);
  });
  // Runs right after the call is sent, so the reply normally finds the screen already hidden.
  filmscreens::hide(NAME);
}
