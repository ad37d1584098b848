/*
 * Wires a stage, an event loop, tweens and a facade together so that layer tests can send
 * notifications and move time forward by hand.
 */
#pragma once
// A root view on a stage with the root mediator registered, on a manual clock.

#include <memory>

#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/util/TweenUtil.h"
#include "kx/view/MainMediator.h"
#include "kx/view/layer/MsgLayerMediator.h"
#include "runtime/core/EventLoop.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/kit/Tweens.h"
#include "runtime/mvc/Facade.h"

struct LayerFixture {
  // Members are initialised in declaration order: the loop takes the clock and the tweens take the
  // loop, so these three must keep their order.
  rt::ManualClock clock;
  rt::EventLoop loop{clock};
  rt::Tweens tweens{loop};
  std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768);
  std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
  rt::Facade facade;
  std::shared_ptr<MainMediator> main;

  LayerFixture() {
    TweenUtil::install(loop, tweens);
    stage->addChild(root);
    main = std::make_shared<MainMediator>(rt::Any(root));
    facade.registerMediator(main);
  }

  std::shared_ptr<MsgLayerMediator> layer() const {
    return facade.retrieveMediatorAs<MsgLayerMediator>(MsgLayerMediator::NAME);
  }
  void send(const std::string& name, rt::Any body = {}, std::string type = {}) {
    facade.sendNotification(name, std::move(body), std::move(type));
  }
  // Time passes only through this call, so a test covers seconds of fading without sleeping.
  void wait(std::int64_t ms) { loop.advance(clock, ms); }
};
