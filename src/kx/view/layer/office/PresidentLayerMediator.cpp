/*
 * Shows a floor or room picture scaled to the stage and owns the mediator that puts the doors over
 * it. Notifications change the address or the scale of one bitmap, which stays in place until
 * removal. Removal unregisters the doors before the container leaves its parent.
 */
#include "kx/view/layer/office/PresidentLayerMediator.h"

#include "kx/base/loader/KXBitmap.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/VOUtil.h"
#include "kx/view/layer/office/CenterPresidentMediator.h"
#include "kx/view/layer/office/LayerStage.h"
#include "runtime/mvc/Facade.h"

PresidentLayerMediator::PresidentLayerMediator(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : rt::Mediator(NAME, std::make_shared<rt::Sprite>()) {
  if (parent) parent->addChildAt(view(), 0);
}

std::vector<std::string> PresidentLayerMediator::listNotificationInterests() const {
  return {Notis::RESIZE, Notis::OFFICE_DPM_BD, Notis::OFFICE_RESET_BD};
}

void PresidentLayerMediator::onRegister() {
  bd = KXBitmap::create(FLOOR);
  bd->setName("bd");
  // The floor's art is made for 1000 by 600; a later resize fits it by 1024 by 768 as the
  // office does.
  const rt::Rect s = LayerStage::size({}, view().get());
  bd->setScaleX(s.width / 1000);
  bd->setScaleY(s.height / 600);
  view()->addChild(bd);
  // The doors go into the same container, so the bitmap is added first and lies under them.
  center = std::make_shared<CenterPresidentMediator>(view());
  facade()->registerMediator(center);
}

void PresidentLayerMediator::handleNotification(const rt::Notification& note) {
  // Before registration and after removal there is no bitmap to change.
  if (!bd) return;
  const std::string& name = note.getName();
  if (name == Notis::RESIZE) {
    const rt::Rect s = LayerStage::size(note.getBody(), view().get());
    bd->setScaleX(s.width / 1024);
    bd->setScaleY(s.height / 768);
  } else if (name == Notis::OFFICE_DPM_BD) {
    // The body carries the number of the room: 3 gives dpm_3.jpg.
    bd->setUrl(VOUtil::format(ROOM, {rt::Value(note.getBody().value().toInt())}));
  } else if (name == Notis::OFFICE_RESET_BD) {
    bd->setUrl(FLOOR);
  }
}

void PresidentLayerMediator::onRemove() {
  if (center) {
    const std::string& name = center->getMediatorName();
    // The name is removed only while it still belongs to this layer's own doors, so another
    // mediator registered under it stays.
    if (facade()->retrieveMediator(name) == center) facade()->removeMediator(name);
    center.reset();
  }
  if (bd) bd->destory();
  bd.reset();
  if (auto v = view(); v && v->parent()) v->parent()->removeChild(v.get());
}
