/*
 * Plays the story one click at a time. The data picks the part in move, start() resets the screen
 * to that part's first picture, and index counts the steps from 1. clickHandler() turns each step
 * into a new picture, a fade or the change to the next screen. While a fade runs, fadeTask_ is not
 * 0 and clicks are ignored.
 */
#include "kx/view/ui/system/UIAnimation.h"

#include <cmath>

#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/util/VOUtil.h"
#include "kx/view/ui/system/ScreenFit.h"
#include "kx/view/ui/system/UICreateCompany.h"
#include "kx/view/ui/system/UICreateRole.h"
#include "runtime/mvc/Facade.h"

UIAnimation::UIAnimation() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIAnimation::bindTable() const {
  static const BindTable table = Binds<UIAnimation>(UIBase::baseTable())
                                     .KX_BIND(itemsImage)
                                     .KX_BIND(btnText)
                                     .KX_BIND(stageClick)
                                     .KX_BIND(companion);
  return table;
}

void UIAnimation::onRegister() {
  UIBase::onRegister();
  if (facade()) userProxy = facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME);
}

void UIAnimation::setData(rt::Any value) {
  UIBase::setData(value);
  move = value.value().toInt() == 2 ? 2 : 1;
  // Before loading only the part is noted, and loadRhand() starts it; afterwards new data restarts
  // the story at once.
  if (loaded()) start();
}

void UIAnimation::loadRhand() {
  UIBase::loadRhand();
  start();
}

void UIAnimation::update() { ScreenFit::fill(*this); }

void UIAnimation::start() {
  // A fade left from an earlier run would go on lowering the opacity that is reset below.
  stopFade();
  companion->setVisible(false);
  stageClick->setVisible(true);
  index = 1;
  for (const auto& image : itemsImage) image->setAlpha(1);
  showImage(move == 1 ? 1 : 3);
  setStory(getLang(move == 1 ? "content1" : "content3"));
  ScreenFit::fill(*this);
}

void UIAnimation::showImage(std::size_t number) {
  // Cleared first, so a number without a picture leaves nothing to fade instead of the previous
  // picture.
  uiMovie = nullptr;
  for (std::size_t i = 0; i < itemsImage.size(); ++i) {
    itemsImage[i]->setVisible(i + 1 == number);
    if (i + 1 == number) uiMovie = itemsImage[i];
  }
}

void UIAnimation::setStory(const std::string& text) { btnText->setText(text); }

void UIAnimation::clickHandler() {
  if (fading()) return;  // the next step waits for the picture to go
  // Part 1 changes the picture at 2, fades at 3 and leaves at 4; part 2 fades at 2 and leaves at
  // 3.
  ++index;
  if (move == 1) {
    if (index == 2) {
      showImage(2);
      setStory(getLang("content2"));
    } else if (index == 3) {
      setStory(getLang("soliloquy1"));
      stageClick->setVisible(false);
      fade();
    } else if (index >= 4) {
      stopFade();
      AppUtil::send(Notis::UI_HIDE, rt::Value(NAME));
      AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UICreateRole>(), UICreateRole::NAME);
    }
    return;
  }
  if (index == 2) {
    stageClick->setVisible(false);
    if (!userProxy && facade()) userProxy = facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME);
    std::string text = getLang("soliloquy2");
    setStory(userProxy ? VOUtil::getRoleName(text, userProxy->playerVO) : text);
    fade();
  } else {
    stopFade();
    AppUtil::send(Notis::UI_HIDE, rt::Value(NAME));
    AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UICreateCompany>(), UICreateCompany::NAME);
  }
}

void UIAnimation::fade() {
  // With no picture there is no frame task to bring the click area back, so the end state is set
  // here.
  if (!uiMovie) {
    stageClick->setVisible(true);
    if (move == 2) companion->setVisible(true);
    return;
  }
  fadeAlpha_ = uiMovie->alpha();
  fadeTask_ = addFrameEvt([this] {
    // Counted here: the view's opacity stops at 0, the fade ends only below it.
    fadeAlpha_ = std::round((fadeAlpha_ - FADE_STEP) * 1e6) / 1e6;  // 20 steps from 1 reach 0 exactly
    uiMovie->setAlpha(fadeAlpha_);
    // From an opacity of 1, the 20th frame reaches 0 and still continues; the 21st gives -0.05 and
    // ends the fade.
    if (fadeAlpha_ >= 0) return false;
    uiMovie->setVisible(false);
    stageClick->setVisible(true);
    if (move == 2) companion->setVisible(true);
    // The task ends itself by returning true, so its id is cleared here; otherwise fading() would
    // stay true and block the last click.
    fadeTask_ = 0;
    return true;
  });
}

void UIAnimation::stopFade() {
  if (fadeTask_ == 0) return;
  removeFrameEvt(fadeTask_);
  fadeTask_ = 0;
}
