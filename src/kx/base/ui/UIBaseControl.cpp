/*
 * Binds a row's or panel's named children once its language file name is set, and passes clicks on
 * its view to rhand. The view should be set before setFileName, because builder() works on the
 * current content.
 */
#include "kx/base/ui/UIBaseControl.h"

#include "kx/util/AppUtil.h"
#include "runtime/display/MouseEvent.h"

void UIBaseControl::setFileName(std::string name) {
  fileName_ = std::move(name);
  builder();
}

void UIBaseControl::builder() {
  VOUtil::destory(buildingList_);
  buildingList_.clear();
  VOUtil::builder(content(), *this, buildingList_, fileName_);
  addEvent(rt::MouseEvent::CLICK, [this](rt::Event& e) { mouseClickHandler(e); });
  setData({});
}

void UIBaseControl::mouseClickHandler(rt::Event&) {
  // Calls a copy, so the handler may replace rhand while it runs.
  if (Handler h = rhand) h(*this);
}

std::string UIBaseControl::getLang(std::string_view key, const std::vector<rt::Value>& args) const {
  return AppUtil::getLang("@" + fileName_ + "." + std::string(key), args);
}

void UIBaseControl::onRemove() {
  VOUtil::destory(buildingList_);
  buildingList_.clear();
  KXMediator::onRemove();
}
