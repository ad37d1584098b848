/*
 * Reacts to notifications by swapping, locking or guiding what stands on the root view.
 * Registration puts the message layer on the root first, then waits for a stage if there is none
 * yet; from then on stage resizes go out as notifications. One state is held at a time, and the
 * old one is taken down completely before the new one is placed, initialised and registered.
 */
#include "kx/view/MainMediator.h"

#include "kx/base/StateBase.h"
#include "kx/proxy/type/Notis.h"
#include "kx/view/layer/MsgLayerMediator.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"

std::function<std::shared_ptr<rt::Mediator>(std::shared_ptr<rt::DisplayObjectContainer>)> MainMediator::guideClass;

MainMediator::MainMediator(rt::Any root) : rt::Mediator(NAME, std::move(root)) {}

std::shared_ptr<rt::DisplayObjectContainer> MainMediator::root() const {
  return getViewComponent().get<rt::DisplayObjectContainer>();
}

std::vector<std::string> MainMediator::listNotificationInterests() const {
  return {Notis::STATE_CHANGE, Notis::UI_LOCK_GAME, Notis::UI_UNLOCK_GAME, Notis::INIT_GUIDELINES};
}

void MainMediator::onRegister() {
  // Registered before any state arrives, so a state view inserted at index 0 lies beneath the
  // layer.
  facade()->registerMediator(std::make_shared<MsgLayerMediator>(root()));
  auto view = root();
  if (!view) return;
  if (view->stage()) {
    listenToStage(view->stage());
  } else {
    std::weak_ptr<rt::DisplayObjectContainer> weak = view;
    addedId_ = view->addEventListener(rt::Event::ADDED_TO_STAGE, [this, weak](rt::Event&) {
      if (auto v = weak.lock()) listenToStage(v->stage());
    });
  }
}

void MainMediator::onRemove() {
  if (auto view = root(); view && addedId_) view->removeEventListener(rt::Event::ADDED_TO_STAGE, addedId_);
  if (auto stage = stage_.lock()) stage->removeEventListener(rt::Event::RESIZE, resizeId_);
  stage_.reset();
}

void MainMediator::listenToStage(rt::Stage* stage) {
  // Listens once: a later ADDED_TO_STAGE finds stage_ still alive and adds no second resize
  // listener.
  if (!stage || !stage_.expired()) return;
  stage_ = stage->weak_from_this();
  resizeId_ = stage->addEventListener(rt::Event::RESIZE, [this](rt::Event&) {
    auto body = std::static_pointer_cast<rt::Stage>(stage_.lock());
    sendNotification(Notis::RESIZE, body ? rt::Any(body) : rt::Any());
  });
}

void MainMediator::handleNotification(const rt::Notification& note) {
  const std::string& name = note.getName();
  if (name == Notis::STATE_CHANGE) {
    changeState(note.getBody());
  } else if (name == Notis::UI_LOCK_GAME) {
    lockState(true);
  } else if (name == Notis::UI_UNLOCK_GAME) {
    lockState(false);
  } else if (name == Notis::INIT_GUIDELINES) {
    initGuidelines();
  }
}

void MainMediator::changeState(const rt::Any& body) {
  if (state_) {
    // state_ is already null while the old state is torn down, so code called from there sees no
    // current state.
    auto old = std::move(state_);
    state_ = nullptr;
    if (auto view = old->getViewComponent().get<StateBase>()) {
      view->destory();
    } else if (auto plain = old->getViewComponent().get<rt::DisplayObject>(); plain && plain->parent()) {
      plain->parent()->removeChild(plain.get());
    }
    // Removal goes by name, so it is done only if that name still belongs to the old mediator and
    // not to another one.
    if (facade()->retrieveMediator(old->getMediatorName()) == old) facade()->removeMediator(old->getMediatorName());
  }
  state_ = body.get<rt::Mediator>();
  // A body without a mediator just ends the old state and leaves none current.
  if (!state_) return;
  // The view goes in first, under the screen layer, so the state builds on a view in place.
  if (auto view = state_->getViewComponent().get<rt::DisplayObject>(); view && root()) root()->addChildAt(view, 0);
  // Runs before registration, so the state is initialised before it starts to receive
  // notifications.
  if (auto base = state_->getViewComponent().get<StateBase>()) base->init();
  facade()->registerMediator(state_);
}

void MainMediator::lockState(bool lock) {
  if (!state_) return;
  if (auto view = state_->getViewComponent().get<StateBase>()) {
    view->setMouseEnabled(!lock);
    view->setMouseChildren(!lock);
  }
}

void MainMediator::initGuidelines() {
  // A guide that is still registered is kept; one that has been removed since is made anew.
  if (guide_ && facade()->retrieveMediator(guide_->getMediatorName()) == guide_) return;
  if (!guideClass) return;
  guide_ = guideClass(root());
  if (guide_) facade()->registerMediator(guide_);
}
