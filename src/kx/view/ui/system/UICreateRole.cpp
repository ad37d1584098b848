/*
 * Lets a new player pick a name, a sex and a head, and sends the three to the server. Picking a
 * sex goes back to the first head, and headStep redraws the picture, the arrows and the background
 * text from sex and imgPageIndex. Both server calls carry a weak reference to alive_, so a reply
 * that comes after the screen is destroyed is dropped.
 */
#include "kx/view/ui/system/UICreateRole.h"

#include <algorithm>
#include <utility>

#include "kx/base/net/AMFConnect.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/ui/system/ScreenFit.h"
#include "kx/view/ui/system/UIAnimation.h"

UICreateRole::UICreateRole() : UIBase(FILE_NAME, NAME) {}

const BindTable& UICreateRole::bindTable() const {
  static const BindTable table = Binds<UICreateRole>(UIBase::baseTable())
                                     .KX_BIND(txtRole)
                                     .KX_BIND(itemsSex)
                                     .KX_BIND(chooseMC)
                                     .KX_BIND(btnBigLeft)
                                     .KX_BIND(btnBigRight)
                                     .KX_BIND(imgHead)
                                     .KX_BIND(txtBackground)
                                     .KX_BIND(txtMem)
                                     .KX_BIND(btnAuto)
                                     .KX_BIND(btnOK);
  return table;
}

void UICreateRole::loadRhand() {
  UIBase::loadRhand();
  // The buttons carry the numbers 1, 2 and so on, which itemsSexHandler reads back; begin relies
  // on them, so they are set first.
  for (std::size_t i = 0; i < itemsSex.size(); ++i) itemsSex[i]->setData(rt::Value(static_cast<int>(i) + 1));
  begin();
  fresh_ = true;
}

void UICreateRole::update() {
  // The screen stays registered: a later player signing in during the same run must not find
  // the last one's name, sex and head.
  if (!std::exchange(fresh_, false)) begin();
  ScreenFit::fill(*this);
}

void UICreateRole::begin() {
  input_.attach(txtRole);
  chooseMC->setVisible(false);
  // No button carries -1, so the equality test in itemsSexHandler cannot skip the reset when sex 1
  // was already chosen.
  sex = -1;
  if (!itemsSex.empty()) itemsSexHandler(*itemsSex[0]);
  ScreenFit::fill(*this);
}

void UICreateRole::itemsSexHandler(UIButton& button) {
  const int chosen = button.data().value().toInt();
  if (chosen == sex) return;
  sex = chosen;
  imgPageIndex = HEAD_MIN;
  chooseMC->setVisible(true);
  chooseMC->setX(button.x());
  chooseMC->setY(button.y());
  // Stepping back from HEAD_MIN clamps to HEAD_MIN, so this only redraws: head 1 of the new sex,
  // left arrow off, right arrow on.
  headStep(-1);
}

void UICreateRole::headStep(int step) {
  // The head stays within 1 to 4: a step of 1 from 4 gives 5, which is clamped to 4.
  imgPageIndex = std::clamp(imgPageIndex + step, HEAD_MIN, HEAD_MAX);
  btnBigLeft->setEnable(imgPageIndex > HEAD_MIN);
  btnBigRight->setEnable(imgPageIndex < HEAD_MAX);
  imgHead->setUrl(VOUtil::getRoleHeadPath(imgPageIndex, sex));
  const OriginDB* origin = nullptr;
  if (AppUtil::db) {
    const auto& rows = AppUtil::db->origin();
    auto it = rows.find(imgPageIndex);
    if (it != rows.end()) origin = &it->second;
  }
  if (origin) {
    txtBackground->setText(Lang::plain(origin->origin_name));
    txtMem->setText(Lang::plain(origin->origin_name + ":" + origin->description));
  } else {
    txtMem->setText(getLang("tip_background", {imgPageIndex}));
  }
}

void UICreateRole::randomName() {
  if (!AppUtil::AMF) return;
  std::weak_ptr<int> alive = alive_;
  AppUtil::AMF->open("Vr_player.random_name", {sex}, [this, alive](const rt::Value& name) {
    if (!alive.expired() && name.isString()) txtRole->setText(Lang::plain(name.toString()));
  });
}

void UICreateRole::create() {
  if (!input_.check(getLang("role_name_error")) || !AppUtil::AMF) return;
  std::weak_ptr<int> alive = alive_;
  AppUtil::AMF->open("Vr_player.create_role", {input_.typed(), sex, imgPageIndex}, [this, alive](const rt::Value&) {
    if (alive.expired()) return;
    AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UIAnimation>(rt::Any(rt::Value(2))), UIAnimation::NAME);
    AppUtil::send(Notis::UI_HIDE, rt::Value(NAME));
    // The name field stays attached until a reply arrives; begin attaches it again at a later
    // showing.
    input_.detach();
  });
}
