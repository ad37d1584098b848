/*
 * Feeds the head picture from two sides: the view supplies its "image" child, and the actor set as
 * data supplies the head_id.
 */
#include "kx/view/layer/office/ActorIconItem.h"

#include "kx/proxy/vo/ActorVO.h"
#include "runtime/display/DisplayObjectContainer.h"

void ActorIconItem::setViewComponent(rt::Any view) {
  UIButton::setViewComponent(std::move(view));
  if (auto c = container()) image->setView(c->getChildByName("image"));
}

void ActorIconItem::setData(rt::Any value) {
  UIButton::setData(std::move(value));
  if (auto actor = data().get<ActorVO>()) image->setHeadID(actor->head_id);
}

void ActorIconItem::onRemove() {
  image->setView(nullptr);
  UIButton::onRemove();
}
