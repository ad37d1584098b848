/*
 * Shows one actor in the chooser's list and reports a press of its button. setData stores the
 * actor and writes the texts; chooseHandler later reads the actor back from the row's data and
 * sends it to UIFilmChooseActor as SELECTED_ITEM.
 */
#include "kx/view/ui/film/UIFilmChooseActorItem.h"

#include "kx/proxy/util/ActorUtil.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/ui/film/FilmScreens.h"
#include "kx/view/ui/film/UIFilmChooseActor.h"

const BindTable& UIFilmChooseActorItem::bindTable() const {
  static const BindTable table =
      Binds<UIFilmChooseActorItem>().KX_BIND(image).KX_BIND(txtName).KX_BIND(itemsType).KX_BIND(btnOK);
  return table;
}

void UIFilmChooseActorItem::builder() {
  UIBaseControl::builder();
  btnOK->setText(getLang("btnChoose"));
}

void UIFilmChooseActorItem::setData(rt::Any value) {
  UIBaseControl::setData(std::move(value));
  auto a = actor();
  setVisible(a != nullptr);
  if (!a) return;
  image->setHeadID(a->head_id);
  txtName->setText(Lang::plain(a->actor_name));
  const std::array<std::string, 4> kinds = {getLang("datas1"), getLang("datas2"), getLang("datas3"), getLang("datas4")};
  // The strengths in row1 are judged by the four _init completions, while row4 shows a value from
  // ActorUtil. Initial values of 40, 70, 70 and 20 name kinds 2 and 3.
  const std::array<int, 4> base = {a->completion1_init, a->completion2_init, a->completion3_init, a->completion4_init};
  const std::vector<std::string> lines = {
      getLang("row1", {filmscreens::goodAt(base, kinds)}),
      getLang("row2", {a->talent1}),
      getLang("row3", {ActorUtil::getProficiency1(*a)}),
      getLang("row4", {ActorUtil::getcompletion1(*a)}),
      getLang("row5", {a->growth}),
      getLang("row6", {ActorUtil::getActorStatus(*a)}),
  };
  for (std::size_t i = 0; i < itemsType.size(); ++i) itemsType[i]->setText(i < lines.size() ? lines[i] : "");
}

// A row without an actor sends nothing, so the chooser stays open.
void UIFilmChooseActorItem::chooseHandler() {
  if (auto a = actor()) AppUtil::send(UIFilmChooseActor::SELECTED_ITEM, rt::Any(a));
}
