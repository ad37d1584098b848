/*
 * Shows one PeopleLine of the crew screen and opens the chooser for it. setData tries the actor,
 * then the director, then a notice that there is nobody; a null line clears the texts. moreHandler
 * hands the line's film to the chooser, which hides itself without one.
 */
#include "kx/view/ui/film/UIFilmChoosePeopleList.h"

#include "kx/proxy/util/ActorUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/ui/film/FilmScreens.h"

const BindTable& UIFilmChoosePeopleList::bindTable() const {
  static const BindTable table = Binds<UIFilmChoosePeopleList>().KX_BIND(itemsType).KX_BIND(btnOK);
  return table;
}

void UIFilmChoosePeopleList::builder() {
  UIBaseControl::builder();
  btnOK->setText(getLang("btnMore"));
}

void UIFilmChoosePeopleList::setData(rt::Any value) {
  UIBaseControl::setData(std::move(value));
  auto l = line();
  std::vector<std::string> lines;
  // This colour stays for a director, a notice or an empty line; an actor's line is coloured by
  // met instead.
  std::uint32_t color = 0xFFF3D6;
  if (l && l->actor) {
    const ActorVO& a = *l->actor;
    lines = {getLang("actor1", {Lang::plain(a.actor_name)}), getLang("actor2", {ActorUtil::getcompletion1(a)}),
             getLang("actor3", {ActorUtil::getcompletion2(a)}), getLang("actor4", {ActorUtil::getcompletion3(a)}),
             getLang("actor5", {ActorUtil::getcompletion4(a)})};
    color = l->met ? MET : NOT_MET;
  } else if (l && l->director) {
    const DirectorVO& d = *l->director;
    lines = {getLang("director1", {Lang::plain(d.director_name)}),
             getLang("director2", {d.talent1}),
             getLang("director3", {d.talent2}),
             getLang("director4", {d.talent3}),
             getLang("director5", {d.talent4}),
             getLang("director6", {d.efficiency}),
             getLang("director7", {d.proficiency})};
  } else if (l) {
    // Both people are null here, so actorLine has to tell which notice fits.
    lines = {getLang(actorLine ? "noActor" : "noDirector")};
  }
  for (std::size_t i = 0; i < itemsType.size(); ++i) {
    itemsType[i]->setText(i < lines.size() ? lines[i] : "");
    filmscreens::setColor(*itemsType[i], color);
  }
}

void UIFilmChoosePeopleList::moreHandler() {
  auto l = line();
  if (!l || !l->film) return;
  // The first literal repeats UIFilmChooseActor::NAME and must change with it.
  filmscreens::show(actorLine ? "UIFilChooseActor" : "UIFilmChooseDirector", rt::Any(l->film));
}
