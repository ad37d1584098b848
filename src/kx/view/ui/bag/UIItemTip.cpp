/*
 * Shows the name, text and picture held in the screen's data, an object with the fields that
 * `record` writes. Loading and each update both end in `show`, which waits until the screen is
 * loaded.
 */
#include "kx/view/ui/bag/UIItemTip.h"

UIItemTip::UIItemTip() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIItemTip::bindTable() const {
  static const BindTable table =
      Binds<UIItemTip>(UIBase::baseTable()).KX_BIND(txtName).KX_BIND(txtContent).KX_BIND(image);
  return table;
}

// These three keys are the ones `show` reads, so both must change together.
rt::Value UIItemTip::record(const std::string& name, int image, const std::string& content) {
  rt::Value tip = rt::Value::object();
  tip.set("name", rt::Value(name));
  tip.set("image", rt::Value(image));
  tip.set("content", rt::Value(content));
  return tip;
}

void UIItemTip::loadRhand() {
  UIBase::loadRhand();
  show();
}

void UIItemTip::update() { show(); }

void UIItemTip::show() {
  if (!loaded()) return;
  const rt::Value& tip = data().value();
  txtName->setText(tip.get("name").toString());
  txtContent->setText(tip.get("content").toString());
  image->setOther(tip.get("image").toInt());
}
