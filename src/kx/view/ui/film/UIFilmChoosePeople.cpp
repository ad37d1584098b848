/*
 * Casts a script and starts its shooting. A film given to setData is filled in at once when the
 * controls are loaded, otherwise by loadRhand; fill picks an idle actor and director and draws
 * both lines. The choosers replace a pick by notification, which redraws that person's line. The
 * fields actor and director are the shared state: the shoot button is enabled while both are set,
 * and shootHandler sends them with the film.
 */
#include "kx/view/ui/film/UIFilmChoosePeople.h"

#include "kx/base/net/AMFConnect.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/util/ActorUtil.h"
#include "kx/proxy/util/FilmUtil.h"
#include "kx/proxy/util/ModelClock.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/layer/office/TimerPanel.h"
#include "kx/view/ui/film/FilmScreens.h"

UIFilmChoosePeople::UIFilmChoosePeople() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIFilmChoosePeople::bindTable() const {
  static const BindTable table = Binds<UIFilmChoosePeople>(UIBase::baseTable())
                                     .KX_BIND(btnUp)
                                     .KX_BIND(btnDown)
                                     .KX_BIND(txtName)
                                     .KX_BIND(txtTime)
                                     .KX_BIND(txtType)
                                     .KX_BIND(txtTheme)
                                     .KX_BIND(txtGroup)
                                     .KX_BIND(txtAsk)
                                     .KX_BIND(itemsType)
                                     .KX_BIND(mcStar)
                                     .KX_BIND(itemsLine);
  return table;
}

std::vector<std::string> UIFilmChoosePeople::listNotificationInterests() const {
  return {SELECT_ACTOR, SELECT_DIRECTOR};
}

// A body that holds no matching person is ignored and the current pick stays. A name other than
// SELECT_ACTOR is taken as a director's choice, so a third interest would need its own branch.
void UIFilmChoosePeople::handleNotification(const rt::Notification& note) {
  if (note.getName() == SELECT_ACTOR) {
    if (auto a = note.getBody().get<ActorVO>()) {
      actor = a;
      showActor();
    }
  } else if (auto d = note.getBody().get<DirectorVO>()) {
    director = d;
    showDirector();
  }
}

void UIFilmChoosePeople::setData(rt::Any value) {
  UIBase::setData(std::move(value));
  if (!film()) {
    setVisible(false);
    return;
  }
  setVisible(true);
  if (loaded()) fill();
}

void UIFilmChoosePeople::loadRhand() {
  UIBase::loadRhand();
  // Has to precede fill: with no director to show, the line chooses its notice by actorLine. Its
  // button chooses the screen to open by the same flag.
  if (itemsLine.size() > 1) itemsLine[1]->actorLine = false;
  if (film())
    fill();
  else
    setVisible(false);
}

bool UIFilmChoosePeople::meets(const FilmVO& film, const ActorVO& a) {
  const int required = rt::Value(FilmUtil::degree(film.screenplay_score)).toInt();
  // PLAIN_GRADE compares the mean of the four completions, cut to a whole number: 60, 61, 62 and
  // 64 give 61, which meets 61 but not 62.
  if (film.set_ratings == FilmUtil::PLAIN_GRADE) {
    const double mean = (ActorUtil::getcompletion1(a) + ActorUtil::getcompletion2(a) + ActorUtil::getcompletion3(a) +
                         ActorUtil::getcompletion4(a)) /
                        4;
    return static_cast<int>(mean) >= required;
  }
  // Other grades test the one completion that belongs to the film's type; a type outside 1 to 4
  // has none and fails.
  if (film.film_type < 1 || film.film_type > 4) return false;
  return ActorUtil::getcompletion(a, film.film_type) >= required;
}

// Picks people afresh on each call, so setting a film again discards a choice made by hand.
void UIFilmChoosePeople::fill() {
  auto f = film();
  if (!f) return;
  btnUp->setText(getLang("btnUp"));
  btnDown->setText(getLang("btnDown"));
  txtName->setText(Lang::plain(f->film_name));
  txtTime->setText(filmscreens::dateText(ModelClock::deviceMs() / 1000));
  txtType->setText(Lang::plain(FilmUtil::getFilmType(f->film_type)));
  txtTheme->setText(Lang::plain(FilmUtil::getFilmTheme(f->film_theme)));
  txtGroup->setText(Lang::plain(FilmUtil::getFilmGroup(f->film_type, f->film_theme)));
  const std::vector<std::string> lines = {
      getLang("item1", {Lang::plain(f->scenarist)}),
      getLang("item2", {f->screenplay_score}),
      getLang("item3", {getLang(f->is_epic != 0 ? "ScriptType1" : "ScriptType2")}),
  };
  for (std::size_t i = 0; i < itemsType.size(); ++i) itemsType[i]->setText(i < lines.size() ? lines[i] : "");
  mcStar->setValue(FilmUtil::getscreenplayStar(f->screenplay_score));
  // Both picks are settled before either line is drawn, because showActor also sets the shoot
  // button by the director. Without a user both stay null.
  actor = nullptr;
  director = nullptr;
  if (auto u = filmscreens::user()) {
    auto actors = filmscreens::idleActors(*u);
    actor = FilmUtil::getFilmAutoActor(f->film_type, f->set_ratings, *actors);
    auto directors = filmscreens::idleDirectors(*u);
    director =
        FilmUtil::getFilmAutoPeople(f->film_type, FilmUtil::getFilmGroup(f->film_type, f->film_theme), *directors);
  }
  showActor();
  showDirector();
}

void UIFilmChoosePeople::showActor() {
  auto f = film();
  if (!f) return;
  const bool met = actor && meets(*f, *actor);
  if (!itemsLine.empty()) itemsLine[0]->setData(rt::Any::of(PeopleLine{f, actor, nullptr, met}));
  // Shooting needs both people: with nobody idle for a line there is nothing to send.
  btnDown->setEnable(actor && director);
  if (!actor) {
    txtAsk->setText("");
    return;
  }
  // With a grade other than PLAIN_GRADE, a film of type 3 uses the text data3.
  const std::string key = f->set_ratings == FilmUtil::PLAIN_GRADE ? "data0" : "data" + std::to_string(f->film_type);
  txtAsk->setText(getLang(key, {FilmUtil::degree(f->screenplay_score), getLang(met ? "value1" : "value2")}));
  filmscreens::setColor(*txtAsk, met ? UIFilmChoosePeopleList::MET : UIFilmChoosePeopleList::NOT_MET);
}

void UIFilmChoosePeople::showDirector() {
  auto f = film();
  if (!f) return;
  if (itemsLine.size() > 1) itemsLine[1]->setData(rt::Any::of(PeopleLine{f, nullptr, director, false}));
  // Repeated from showActor because a director chosen later arrives here without passing through
  // it.
  btnDown->setEnable(actor && director);
}

void UIFilmChoosePeople::backHandler() {
  filmscreens::show("film_choose_script");
  filmscreens::hide(NAME);
}

void UIFilmChoosePeople::shootHandler() {
  auto f = film();
  if (!f || !actor || !director || !AppUtil::AMF) return;
  // The director's number goes before the actor's. The reply handler captures nothing of the
  // screen, which is hidden without waiting for the reply.
  AppUtil::AMF->open("Vr_film.make_film", {f->film_sn, director->director_sn, actor->actor_sn},
                     [](const rt::Value&) { AppUtil::send(TimerPanel::UPDATE_MENU); });
  filmscreens::hide(NAME);
}
