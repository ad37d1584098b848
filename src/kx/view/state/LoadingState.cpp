/*
 * Loads the loading art in the background and shows the progress on it. Progress and art can come
 * in either order: percent stores its value and draws what is there, and setArt draws the stored
 * value once the art arrives.
 */
#include "kx/view/state/LoadingState.h"

#include <algorithm>
#include <cmath>

#include "kx/base/loader/KXLoader.h"
#include "kx/base/manage/ILoaderManager.h"
#include "kx/util/AppUtil.h"
#include "kx/util/VOUtil.h"

LoadingState::LoadingState() {
  if (!AppUtil::load) return;
  std::weak_ptr<int> alive = alive_;
  AppUtil::load->loadSWF(
      VOUtil::getUIPath(PACKAGE),
      [this, alive](const LoadVOPtr& vo) {
        if (alive.expired() || !vo || !vo->loader || !vo->loader->package) return;
        const auto& pkg = *vo->loader->package;
        if (auto art = vo->loader->create("UI_Loading")) {
          setArt(art, pkg.stageWidth, pkg.stageHeight);
        } else {
          AppUtil::log("UI_Loading missing from its package");
        }
      },
      [alive](const LoadVOPtr&) {
        // The bare state still works; only the art is missing.
        if (!alive.expired()) AppUtil::log("loading art failed");
      });
}

LoadingState::~LoadingState() = default;

void LoadingState::setArt(const rt::DisplayObjectPtr& art, double width, double height) {
  if (!art) return;
  addChild(art);
  // Width and height are scaled separately, so the art fills the stage even if its proportions
  // change. A package without a size is left unscaled, avoiding a division by zero.
  if (width > 0 && height > 0) {
    art->setScaleX(AppUtil::size.width / width);
    art->setScaleY(AppUtil::size.height / height);
  }
  if (auto c = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(art)) {
    loading = std::dynamic_pointer_cast<rt::MovieClip>(c->getChildByName("loading_mc"));
    txt = std::dynamic_pointer_cast<rt::TextField>(c->getChildByName("loading_txt"));
  }
  if (loading) loading->gotoAndStop(1);
  if (set_) show();
}

void LoadingState::percent(double p) {
  // NaN counts as 0 and the rest is held to 0 to 1, so the cast is defined: 0.375 gives 37.
  double cut = std::floor(std::clamp(std::isnan(p) ? 0.0 : p, 0.0, 1.0) * 100);
  percent_ = static_cast<int>(cut);
  set_ = true;
  show();
}

void LoadingState::show() {
  if (txt) txt->setText(AppUtil::getLang(lang, {percent_}));
  // Frames count from 1, so 0 percent also shows frame 1.
  if (loading) loading->gotoAndStop(std::max(1, percent_));
}
