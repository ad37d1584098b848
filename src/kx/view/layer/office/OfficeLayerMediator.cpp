/*
 * Shows one picture stretched over the stage at the bottom of the parent container. The
 * constructor places the container, registration adds the bitmap and picks its file from the
 * president level, and each RESIZE scales it again.
 */
#include "kx/view/layer/office/OfficeLayerMediator.h"

#include "kx/base/loader/KXBitmap.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/DepartmentUtil.h"
#include "kx/util/VOUtil.h"
#include "kx/view/layer/office/LayerStage.h"
#include "runtime/mvc/Facade.h"

OfficeLayerMediator::OfficeLayerMediator(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : rt::Mediator(NAME, std::make_shared<rt::Sprite>()) {
  if (parent) parent->addChildAt(view(), 0);
}

std::vector<std::string> OfficeLayerMediator::listNotificationInterests() const { return {Notis::RESIZE}; }

void OfficeLayerMediator::handleNotification(const rt::Notification& note) {
  if (note.getName() == Notis::RESIZE) fit(note.getBody());
}

void OfficeLayerMediator::onRegister() {
  bd = KXBitmap::create();
  bd->setName("bd");
  view()->addChild(bd);
  // The empty body makes fit use the view's stage, or the start-up size while the view is on none.
  fit({});
  auto user = facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME);
  // Without a player model level 1 is taken, which gives company1.jpg.
  const int level = user ? DepartmentUtil::presidentLevel(user->playerVO) : 1;
  bd->setUrl(VOUtil::format(PICTURE, {rt::Value(level)}));
}

void OfficeLayerMediator::onRemove() {
  if (bd) bd->destory();
  bd.reset();
  if (auto v = view(); v && v->parent()) v->parent()->removeChild(v.get());
}

void OfficeLayerMediator::fit(const rt::Any& stage) {
  if (!bd) return;
  const rt::Rect s = LayerStage::size(stage, view().get());
  // Scales count from 1024 by 768: a stage of 1536 by 768 gives 1.5 and 1.
  bd->setScaleX(s.width / 1024);
  bd->setScaleY(s.height / 768);
}
