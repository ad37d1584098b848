/*
 * Shows one actor on two pages that share the screen, only one being switched on at a time.
 * setData() settles which ActorVO is shown, making one from a table row if needed. update()
 * returns to the left page, and the two arrow buttons switch between showLeft() and showRight().
 * Both set the visibility of the parts first and then call fill(), which writes the contents of
 * both pages whichever is showing.
 */
#include "kx/view/ui/star/UICheckActorDetailed.h"

#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/ActorUtil.h"
#include "kx/proxy/vo/ActorDB.h"
#include "kx/proxy/vo/TableText.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/ui/star/UIStarActorLife.h"
#include "runtime/display/MovieClip.h"

namespace {

std::string text(double v) { return rt::Value(v).toString(); }

std::string ofMax(double value, double maximum) { return text(value) + "/" + text(maximum); }

// Gives null when the database is absent or has no such actor. The result points into the table,
// so the caller does not own it.
const ActorDB* tableRow(int actorId) {
  if (!AppUtil::db) return nullptr;
  const auto& rows = AppUtil::db->actor();
  auto it = rows.find(actorId);
  return it == rows.end() ? nullptr : &it->second;
}

// Builds the record of an actor nobody has trained yet: level 1, with the table's completion
// values as the initial ones. Fields not set here, such as exp, keep the defaults of ActorVO.
std::shared_ptr<ActorVO> fromRow(const ActorDB& row) {
  auto a = std::make_shared<ActorVO>();
  a->actor_id = row.actor_id;
  a->head_id = row.head_id;
  a->actor_name = row.actor_name;
  a->stage_name = row.stage_name;
  a->origin_id = row.origin_id;
  a->constellation_id = row.constellation_id;
  a->birthday = row.birthday;
  a->sex = row.sex;
  a->growth = row.growth;
  a->talent1 = row.talent1;
  a->talent2 = row.talent2;
  a->talent3 = row.talent3;
  a->talent4 = row.talent4;
  a->completion1_init = row.completion1;
  a->completion2_init = row.completion2;
  a->completion3_init = row.completion3;
  a->completion4_init = row.completion4;
  a->talent = row.talent;
  a->level = 1;
  return a;
}

}  // namespace

UICheckActorDetailed::UICheckActorDetailed() : UIBase(FILE_NAME, NAME) {}

const BindTable& UICheckActorDetailed::bindTable() const {
  static const BindTable table = Binds<UICheckActorDetailed>(UIBase::baseTable())
                                     .KX_BIND(bg)
                                     .KX_BIND(itemsType)
                                     .KX_BIND(image)
                                     .KX_BIND(expMc)
                                     .KX_BIND(powerMc)
                                     .KX_BIND(lifeBtn)
                                     .KX_BIND(itemsLine)
                                     .KX_BIND(btnUp)
                                     .KX_BIND(btnDown)
                                     .KX_BIND(txtTip)
                                     .KX_BIND(btnLeft)
                                     .KX_BIND(btnRigth)
                                     .drag("dragPage", &UICheckActorDetailed::dragPage);
  return table;
}

// A table row is swapped for the new ActorVO in value as well, so actor_ and the data kept by the
// base class are the same object. Data of any other type leaves actor_ null. actor_ is set before
// the base call, so anything that call sets off already finds the new actor.
void UICheckActorDetailed::setData(rt::Any value) {
  if (auto row = value.get<ActorDB>()) {
    actor_ = fromRow(*row);
    value = rt::Any(actor_);
  } else {
    actor_ = value.get<ActorVO>();
  }
  UIBase::setData(std::move(value));
}

void UICheckActorDetailed::loadRhand() {
  UIBase::loadRhand();
  // The drag helper exists only from here on, which is why the code that uses it elsewhere checks
  // it for null.
  dragPage = std::make_unique<DragPageUtil>(*this, itemsLine);
  txtTip->setText(getLang("txtTip"));
  lifeBtn->setText(getLang("lifeBtn"));
}

void UICheckActorDetailed::update() { showLeft(); }

void UICheckActorDetailed::setLeftParts(bool shown) {
  bg->setVisible(shown);
  for (const auto& line : itemsType) line->setVisible(shown);
  image->setVisible(shown);
  expMc->setVisible(shown);
  powerMc->setVisible(shown);
  // The biography comes from the actor table, so the button shows only for an actor with a row
  // there; openLife() makes the same check.
  lifeBtn->setVisible(shown && actor_ && tableRow(actor_->actor_id));
}

void UICheckActorDetailed::setRightParts(bool shown) {
  for (const auto& row : itemsLine) row->setVisible(shown);
  btnUp->setVisible(shown);
  btnDown->setVisible(shown);
  if (dragPage) dragPage->setVisible(shown);
  // The tip stands in for the talent list: it shows on this page when there is no actor or the
  // actor's talent text is empty.
  txtTip->setVisible(shown && (!actor_ || actor_->talent.empty()));
}

void UICheckActorDetailed::showLeft() {
  if (!loaded()) return;
  btnLeft->setVisible(false);
  btnRigth->setVisible(true);
  setLeftParts(true);
  setRightParts(false);
  fill();
}

void UICheckActorDetailed::showRight() {
  if (!loaded()) return;
  btnLeft->setVisible(true);
  btnRigth->setVisible(false);
  setRightParts(true);
  setLeftParts(false);
  fill();
}

// The position in the list decides the language key: the value at index 0 goes into "itemsType1",
// the exp pair at index 2 into "itemsType3", and the last talent at index 23 into "itemsType24".
// The empty strings hold the places of lines that take no value, so removing one would shift every
// later value to the wrong label.
std::vector<std::string> UICheckActorDetailed::lines(const ActorVO& a) const {
  using Proficiency = double (*)(const ActorVO&);
  static constexpr Proficiency proficiency[] = {ActorUtil::getProficiency1, ActorUtil::getProficiency2,
                                                ActorUtil::getProficiency3, ActorUtil::getProficiency4};
  // k runs from 1 to 4, as in ActorUtil, while the function table starts at 0, hence k - 1. The
  // proficiency follows the completion in brackets.
  auto skill = [&a](int k) { return text(ActorUtil::getcompletion(a, k)) + "（" + text(proficiency[k - 1](a)) + "）"; };
  const int hp = ActorUtil::getHP(a);
  const std::vector<std::string> values = {
      Lang::plain(a.actor_name),
      "",
      ofMax(a.exp, ActorUtil::getUpgradeExp(a)),
      "",
      ofMax(hp, ActorUtil::getMaxHP(a)),
      "",
      text(a.growth),
      AppUtil::getLang("@ui.sex_" + std::to_string(a.sex)),
      std::to_string(a.level),
      ActorUtil::getActorStatus(a),
      "0",
      "0",
      "0",
      "",
      "",
      skill(1),
      skill(2),
      skill(3),
      skill(4),
      "",
      std::to_string(ActorUtil::get_talent(a, 1)),
      std::to_string(ActorUtil::get_talent(a, 2)),
      std::to_string(ActorUtil::get_talent(a, 3)),
      std::to_string(ActorUtil::get_talent(a, 4)),
  };
  std::vector<std::string> out;
  out.reserve(values.size());
  for (std::size_t i = 0; i < values.size(); ++i)
    out.push_back(getLang("itemsType" + std::to_string(i + 1), {rt::Value(values[i])}));
  return out;
}

// Writes the contents of both pages from actor_, and does nothing without one. Callers have
// already checked that the screen is loaded.
void UICheckActorDetailed::fill() {
  if (!actor_) return;
  const ActorVO& a = *actor_;
  auto talents = std::make_shared<std::vector<rt::Any>>();
  // A talent the table does not know would be a blank row: it is left out.
  for (std::string_view id : tabletext::split(a.talent, ','))
    if (!id.empty() && ActorUtil::actorTalent(tabletext::toInt(id)))
      talents->push_back(rt::Any(rt::Value(std::string(id))));
  if (dragPage) dragPage->update(DataList(talents));
  image->setHeadID(a.head_id);
  if (auto clip = expMc->movieClip()) VOUtil::renewPlanBar(*clip, a.exp, ActorUtil::getUpgradeExp(a));
  if (auto clip = powerMc->movieClip()) VOUtil::renewPlanBar(*clip, ActorUtil::getHP(a), ActorUtil::getMaxHP(a));
  const auto texts = lines(a);
  // Text fields beyond the lines supplied are blanked, and lines beyond the bound fields are
  // dropped.
  for (std::size_t i = 0; i < itemsType.size(); ++i) itemsType[i]->setText(i < texts.size() ? texts[i] : "");
}

// Sends the biography as plain text data, the form in which UIStarActorLife reads it.
void UICheckActorDetailed::openLife() {
  if (!actor_) return;
  const ActorDB* row = tableRow(actor_->actor_id);
  if (!row) return;
  AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UIStarActorLife>(rt::Any(rt::Value(row->description))),
                UIStarActorLife::NAME);
}
