/*
 * Copies the candidates it is given and pages them over the rows. The title takes its stage from
 * the first candidate, which relies on the whole list being of one stage.
 */
#include "kx/view/ui/city/UIPubRecommendedItem.h"

#include <string>

UIPubRecommendedItem::UIPubRecommendedItem() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIPubRecommendedItem::bindTable() const {
  static const BindTable table = Binds<UIPubRecommendedItem>(UIBase::baseTable())
                                     .KX_BIND(txtTitle)
                                     .KX_BIND(itemsLine)
                                     .KX_BIND(btnUp)
                                     .KX_BIND(btnDown)
                                     .KX_BIND(txtPage);
  return table;
}

void UIPubRecommendedItem::update() {
  if (!loaded()) return;
  auto list = data().get<std::vector<ActorDB>>();
  *shown_ = list ? *list : std::vector<ActorDB>{};
  txtTitle->setText(shown_->empty() ? "" : getLang("txtTitle" + std::to_string(shown_->front().actor_stage)));
  // Built anew on each update, over the list just replaced.
  pageUtil_ = std::make_unique<PageUtil>(btnUp, btnDown, txtPage, itemsLine, DataList(shown_));
}
