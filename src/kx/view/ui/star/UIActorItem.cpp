/*
 * Looks up a talent id in the talent table and shows the texts found there; the id arrives as text
 * and is turned into a number for the lookup.
 */
#include "kx/view/ui/star/UIActorItem.h"

#include "kx/proxy/util/ActorUtil.h"
#include "kx/proxy/vo/TableText.h"
#include "kx/util/Lang.h"

const BindTable& UIActorItem::bindTable() const {
  static const BindTable table = Binds<UIActorItem>().KX_BIND(btnOK).KX_BIND(txtName);
  return table;
}

void UIActorItem::setData(rt::Any value) {
  UIBaseControl::setData(std::move(value));
  const std::string id = data().value().toString();
  setVisible(!id.empty());
  // Empty text stops here, before it could be read as a number.
  if (id.empty()) return;
  const ActorTalentDB* talent = ActorUtil::actorTalent(tabletext::toInt(id));
  btnOK->setText(talent ? Lang::plain(talent->talent_name) : "");
  txtName->setText(talent ? Lang::plain(talent->description) : "");
}
