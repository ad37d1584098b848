/*
 * Shows the results of the last film in status FILM_PLAY and sends that film for release. Both
 * loadRhand() and update() lead to fill(), which sets texts, stars and button together and keeps
 * the film's number in releaseSn. releaseHandler() works from that number alone, so a release goes
 * to the film that was last displayed, even if the film list has changed since.
 */
#include "kx/view/ui/film/UIFilmTakenResults.h"

#include "kx/base/net/AMFConnect.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/FilmStatus.h"
#include "kx/proxy/util/FilmUtil.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/layer/office/TopMediator.h"
#include "kx/view/ui/film/FilmScreens.h"

namespace {
// What every shooting teaches its scenarist, director and actor.
constexpr int kProficiencyGain = 2;
}  // namespace

UIFilmTakenResults::UIFilmTakenResults() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIFilmTakenResults::bindTable() const {
  static const BindTable table = Binds<UIFilmTakenResults>(UIBase::baseTable())
                                     .KX_BIND(txtName)
                                     .KX_BIND(txtTime)
                                     .KX_BIND(txtType)
                                     .KX_BIND(txtTheme)
                                     .KX_BIND(txtGroup)
                                     .KX_BIND(txtScenarist)
                                     .KX_BIND(txtDirector)
                                     .KX_BIND(txtActor)
                                     .KX_BIND(txtScore1)
                                     .KX_BIND(txtScore2)
                                     .KX_BIND(txtActorAdd1)
                                     .KX_BIND(txtActorAdd2)
                                     .KX_BIND(txtActorAdd3)
                                     .KX_BIND(txtActorAdd4)
                                     .KX_BIND(txtActorAdd5)
                                     .KX_BIND(txtPrestige)
                                     .KX_BIND(txtMoney)
                                     .KX_BIND(mcStar1)
                                     .KX_BIND(mcStar2)
                                     .KX_BIND(mcLevel)
                                     .KX_BIND(btnOK);
  return table;
}

void UIFilmTakenResults::loadRhand() {
  UIBase::loadRhand();
  btnOK->setText(getLang("btnOK"));
  fill();
}

void UIFilmTakenResults::fill() {
  // An update() before loading is dropped here; loadRhand() calls fill() again once the parts are
  // there.
  if (!loaded()) return;
  // Stands before the lookup, so the clip is hidden with or without a film.
  mcLevel->setVisible(false);
  auto u = filmscreens::user();
  auto f = u ? filmscreens::lastFilm(*u, FilmStatus::FILM_PLAY) : nullptr;
  // Without a shot film there is nothing to release, least of all the one released before.
  releaseSn = f ? f->film_sn : 0;
  btnOK->setEnable(f != nullptr);
  // Gathered only so that the empty case can clear them in one loop. A new text part belongs in
  // this list too, or it would keep the values of the film shown before.
  const std::vector<std::shared_ptr<UIText>> texts = {
      txtName,   txtTime,      txtType,      txtTheme,     txtGroup,     txtScenarist, txtDirector, txtActor, txtScore1,
      txtScore2, txtActorAdd1, txtActorAdd2, txtActorAdd3, txtActorAdd4, txtActorAdd5, txtPrestige, txtMoney};
  if (!f) {
    for (const auto& t : texts) t->setText("");
    mcStar1->setValue(0);
    mcStar2->setValue(0);
    return;
  }
  txtName->setText(Lang::plain(f->film_name));
  txtTime->setText(filmscreens::dateText(f->create_time));
  txtType->setText(Lang::plain(FilmUtil::getFilmType(f->film_type)));
  txtTheme->setText(Lang::plain(FilmUtil::getFilmTheme(f->film_theme)));
  // The rating stored with the film, not one worked out again from type and theme as the naming
  // screen does.
  txtGroup->setText(Lang::plain(f->set_ratings));
  txtScenarist->setText(Lang::plain(f->scenarist));
  txtDirector->setText(Lang::plain(f->director));
  txtActor->setText(Lang::plain(f->actor));
  txtScore1->setText(std::to_string(f->screenplay_score));
  txtScore2->setText(std::to_string(f->film_score));
  // These four lines show the fixed gain of 2, whatever the film's scores are.
  txtActorAdd1->setText(getLang("add1", {kProficiencyGain}));
  txtActorAdd2->setText(getLang("add2", {kProficiencyGain}));
  txtActorAdd3->setText(getLang("add3", {kProficiencyGain}));
  txtActorAdd4->setText(getLang("add4", {kProficiencyGain}));
  // No record carries the experience a shooting brings.
  txtActorAdd5->setText(getLang("add5", {0}));
  mcStar1->setValue(FilmUtil::getscreenplayStar(f->screenplay_score));
  mcStar2->setValue(FilmUtil::getfilmStar(f->film_score));
  // One point of prestige for each 20 points of film score: a score of 100 gives 5. It is worked
  // out here for display and not sent with the release.
  txtPrestige->setText(std::to_string(f->film_score / 20));
  txtMoney->setText(std::to_string(f->need_money));
}

void UIFilmTakenResults::releaseHandler() {
  // 0 means no film, as set by fill(), so nothing is sent even if the handler runs with the button
  // off.
  if (releaseSn == 0 || !AppUtil::AMF) return;
  AppUtil::AMF->open("Vr_film.release_film", {releaseSn});
  // Neither the hide nor the notice below waits for an answer; the release call is sent without a
  // callback.
  filmscreens::hide(NAME);
  AppUtil::send(TopMediator::LEFT_SHOW_INFO);
}
