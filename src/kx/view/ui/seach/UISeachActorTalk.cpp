/*
 * Presents a found actor's terms and sends the acceptance to the server. update reads the
 * SeachTalkData given by the result row and does nothing until the dialog is loaded and both
 * halves of that data are present. The search's result type picks the terms: an epic actor asks
 * for liked items and no fee, another actor for the fixed fee, while the prestige line depends on
 * the actor's stage alone. okHandler sends only the search's serial, and the reply closes the
 * dialog.
 */
#include "kx/view/ui/seach/UISeachActorTalk.h"

#include <cmath>
#include <cstdio>

#include "kx/base/net/AMFConnect.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/type/SearchType.h"
#include "kx/proxy/util/ActorUtil.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/ui/seach/SearchRules.h"
#include "kx/view/ui/seach/UISeachActor.h"
#include "runtime/core/Value.h"
#include "runtime/kit/Format.h"

namespace {

// Divides the fee for the sentence in the second line, in whole units with any remainder dropped;
// the value list shows the undivided fee.
constexpr int kFeeUnit = 10000;

// One decimal, halves up, rounded from the shortest decimal text (1.25 gives "1.3").
std::string oneDecimal(double v) {
  std::string t = rt::numberToString(v);
  // The digit work below needs plain decimal notation, so infinities, NaN and exponent forms go to
  // snprintf instead.
  if (!std::isfinite(v) || t.find('e') != std::string::npos) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
  }
  // The sign is set aside and the magnitude rounded, so -1.25 gives "-1.3".
  std::string sign;
  if (t.front() == '-') {
    sign = "-";
    t.erase(0, 1);
  }
  const std::size_t dot = t.find('.');
  std::string whole = dot == std::string::npos ? t : t.substr(0, dot);
  std::string fraction = dot == std::string::npos ? "" : t.substr(dot + 1);
  // Only the second decimal decides: 1.249 has a 4 there and gives "1.2".
  const bool up = fraction.size() > 1 && fraction[1] >= '5';
  std::string digits = whole + (fraction.empty() ? "0" : fraction.substr(0, 1));
  // The carry runs leftwards through nines: 9.96 makes the digits "99", which become "00", and the
  // inserted 1 gives "100", printed as "10.0".
  if (up) {
    std::size_t i = digits.size();
    while (i > 0) {
      --i;
      if (digits[i] == '9') {
        digits[i] = '0';
        if (i == 0) digits.insert(0, "1");
      } else {
        ++digits[i];
        break;
      }
    }
  }
  const std::string out = digits.substr(0, digits.size() - 1) + "." + digits.back();
  // A value rounded to zero loses its sign, so -0.04 gives "0.0".
  return (out == "0.0" ? "" : sign) + out;
}

}  // namespace

UISeachActorTalk::UISeachActorTalk() : UIBase(FILE_NAME, NAME) {}

const BindTable& UISeachActorTalk::bindTable() const {
  static const BindTable table = Binds<UISeachActorTalk>(UIBase::baseTable())
                                     .KX_BIND(imgHead)
                                     .KX_BIND(txtName)
                                     .KX_BIND(mcStar)
                                     .KX_BIND(itemsTxt)
                                     .KX_BIND(itemsElse)
                                     .KX_BIND(btnItem)
                                     .KX_BIND(btnOK);
  return table;
}

void UISeachActorTalk::loadRhand() {
  UIBase::loadRhand();
  btnItem->setText(getLang("btn1"));
  btnOK->setText(getLang("btn2"));
  btnClose3->setText(getLang("btn3"));
}

std::string UISeachActorTalk::likedText(const std::string& like, const std::string& separator) {
  std::string out;
  for (const auto& [id, count] : SearchRules::likes(like)) {
    if (!AppUtil::db) break;
    const auto& items = AppUtil::db->item();
    auto it = items.find(id);
    // An id the item table lacks is skipped before the separator is added, so no doubled or
    // trailing separator appears.
    if (it == items.end()) continue;
    if (!out.empty()) out += separator;
    out += it->second.item_name + "×" + std::to_string(count);
  }
  return out;
}

// A line the layout does not have is ignored, so update can address the four lines by fixed index.
void UISeachActorTalk::setLine(std::size_t index, const std::string& text) {
  if (index < itemsElse.size()) itemsElse[index]->setText(text);
}

void UISeachActorTalk::update() {
  if (!loaded()) return;
  auto talk = data().get<SeachTalkData>();
  if (!talk || !talk->search || !talk->actor) return;
  const ActorDB& a = *talk->actor;
  imgHead->setHeadID(a.head_id);
  txtName->setText(Lang::plain(a.actor_name));
  mcStar->setValue(ActorUtil::getActorStar(a));
  const bool epic = talk->search->result_type == SearchType::RESULT_EPIC_ACTOR;
  const int fee = epic ? 0 : SearchRules::FIVE_STAGE_FEE;
  // The order follows the text fields, not the table: the fee sits between the second and third
  // talents and the growth comes last.
  const std::string values[] = {std::to_string(a.talent1), std::to_string(a.talent2), std::to_string(fee),
                                std::to_string(a.talent3), std::to_string(a.talent4), oneDecimal(a.growth)};
  for (std::size_t i = 0; i < itemsTxt.size() && i < std::size(values); ++i) itemsTxt[i]->setText(values[i]);

  setLine(0, getLang("else1"));
  const int need = SearchRules::prestigeNeed(a.actor_stage);
  // A negative need matches neither test and leaves this part of the line empty.
  std::string prestige;
  if (need == 0) prestige = getLang("tip_prestige1");
  if (need > 0) prestige = getLang("tip_prestige2", {need});
  setLine(3, getLang("else4", {rt::Value(prestige)}));
  if (epic) {
    // The fee and the liked items have separate lines; the one that does not apply is blanked so
    // that no text from an earlier actor remains.
    setLine(1, "");
    setLine(2, getLang("else3", {rt::Value(Lang::plain(likedText(a.like, getLang("else3_sp"))))}));
  } else {
    setLine(1, getLang("else2", {fee / kFeeUnit}));
    setLine(2, "");
  }
}

void UISeachActorTalk::openBag() { AppUtil::send(Notis::UI_SHOW, ScreenClass::named({}), "bag"); }

void UISeachActorTalk::okHandler() {
  auto talk = data().get<SeachTalkData>();
  if (!talk || !talk->search || !AppUtil::AMF) return;
  // The callback captures nothing from the dialog, so a reply that arrives after the dialog is
  // gone still works.
  AppUtil::AMF->open(UISeachActor::RECEIVE, {talk->search->search_sn},
                     [](const rt::Value&) { AppUtil::send(Notis::UI_HIDE, rt::Value(NAME)); });
}
