/*
 * Fills one row of the picker with the actor's figures for a single skill, and announces the actor
 * when its button is pressed. The owning screen must set awardType before the data, since setData
 * picks the figures at once and nothing redraws the row when awardType changes later.
 */
#include "kx/view/ui/city/UISelectedFilmTelevisionItem.h"

#include <array>
#include <string>

#include "kx/proxy/util/ActorUtil.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/ui/city/UIStartWorkSet.h"

namespace {

constexpr int kSkills = 4;
constexpr std::size_t kLines = 5;

}  // namespace

const BindTable& UISelectedFilmTelevisionItem::bindTable() const {
  static const BindTable table = Binds<UISelectedFilmTelevisionItem>()
                                     .KX_BIND(image)
                                     .KX_BIND(txtName)
                                     .KX_BIND(itemsTxt)
                                     .KX_BIND(itemsType)
                                     .KX_BIND(btnOK);
  return table;
}

void UISelectedFilmTelevisionItem::builder() {
  UIBaseControl::builder();
  btnOK->setText(getLang("btnOK"));
}

void UISelectedFilmTelevisionItem::setData(rt::Any value) {
  UIBaseControl::setData(std::move(value));
  auto a = data().get<ActorVO>();
  setVisible(a != nullptr);
  if (!a) return;
  image->setHeadID(a->head_id);
  txtName->setText(Lang::plain(a->actor_name));
  const int k = awardType;
  // Outside 1 to 4 there is no skill to index, so labels and figures stay blank while head and
  // name are still shown.
  const bool known = k >= 1 && k <= kSkills;
  const std::array<int, kSkills> talents = {a->talent1, a->talent2, a->talent3, a->talent4};
  const std::array<int, kSkills> proficiencies = {a->proficiency1, a->proficiency2, a->proficiency3, a->proficiency4};
  const std::array<int, kSkills> completions = {a->completion1_init, a->completion2_init, a->completion3_init,
                                                a->completion4_init};
  std::array<std::string, kLines> values;
  if (known) {
    // The skill is 1-based and the arrays are 0-based: awardType 3 gives i = 2, so talent3,
    // proficiency3 and completion3_init are shown, under the labels itemsType_3_1 to
    // itemsType_3_5. Stamina and level do not depend on the skill.
    const auto i = static_cast<std::size_t>(k - 1);
    values = {std::to_string(talents[i]), std::to_string(proficiencies[i]), std::to_string(ActorUtil::getHP(*a)),
              std::to_string(completions[i]), std::to_string(a->level)};
  }
  for (std::size_t n = 0; n < kLines; ++n) {
    // Labels and figures are bounded separately, so a package with fewer fields of either kind is
    // filled as far as it goes.
    if (n < itemsType.size())
      itemsType[n]->setText(known ? getLang("itemsType_" + std::to_string(k) + "_" + std::to_string(n + 1)) : "");
    if (n < itemsTxt.size()) itemsTxt[n]->setText(values[n]);
  }
}

void UISelectedFilmTelevisionItem::choose() {
  // Sends the actor object the row holds rather than a copy, so the receiver works on the same
  // ActorVO.
  if (auto a = data().get<ActorVO>()) AppUtil::send(UIStartWorkSet::SELECTED_ITEM, rt::Any(a));
}
