/*
 * Shows the text it was opened with, passed through Lang::plain, and hides the text field when
 * there is none.
 */
#include "kx/view/ui/star/UIStarActorLife.h"

#include "kx/util/Lang.h"

UIStarActorLife::UIStarActorLife() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIStarActorLife::bindTable() const {
  static const BindTable table = Binds<UIStarActorLife>(UIBase::baseTable()).KX_BIND(txtComp);
  return table;
}

void UIStarActorLife::update() {
  const std::string text = data().value().toString();
  txtComp->setVisible(!text.empty());
  txtComp->setText(text.empty() ? "" : Lang::plain(text));
}
