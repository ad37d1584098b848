// The office's actor strip over 1,000 actors: handing it the list again (a hire or a dismissal)
// and one frame of a drag, the strip moved and the top bar drawn. The goal is one 16 ms frame.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "kx/proxy/UserProxy.h"
#include "kx/util/AppUtil.h"
#include "kx/view/layer/office/ActorIconPanel.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "runtime/render/Renderer.h"
#include "runtime/uipkg/Builder.h"

namespace {

struct Strip {
  rt::Facade facade;
  std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768);
  std::shared_ptr<UserProxy> user = std::make_shared<UserProxy>(rt::Value::object());
  std::shared_ptr<ActorIconPanel> panel = std::make_shared<ActorIconPanel>();
  rt::Renderer renderer;

  Strip() {
    KXMediator::setFramework(&facade);
    for (int i = 0; i < 1000; ++i) {
      auto a = std::make_shared<ActorVO>();
      a->actor_sn = i + 1;
      a->head_id = 1 + i % 40;
      user->actorList.push_back(a);
    }
    facade.registerProxy(user);
    std::ifstream in(std::string(KX_SOURCE_DIR) + "/data/res/lang/cn/top.ui", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = rt::uipkg::parse(text.str());
    if (!parsed.package) throw std::runtime_error(parsed.error);
    auto top = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::uipkg::build(*parsed.package));
    stage->addChild(top);
    panel->setView(top->getChildByName("actorIconPanel"));
  }
  ~Strip() {
    facade.removeMediator(panel->getMediatorName());
    KXMediator::setFramework(nullptr);
  }
};

void BM_ActorStripUpdate(benchmark::State& state) {
  Strip s;
  for (auto _ : state) s.panel->showActors();
}
BENCHMARK(BM_ActorStripUpdate)->Unit(benchmark::kMicrosecond);

void BM_ActorStripDragFrame(benchmark::State& state) {
  Strip s;
  auto layer = s.panel->dragPage->layer();
  rt::MouseEvent down(rt::MouseEvent::MOUSE_DOWN, true, 40, 400, true);
  layer->dispatchEvent(down);
  double y = 400;
  int step = 0;
  for (auto _ : state) {
    // Up the list and back, so the strip never reaches its end.
    y += (step++ / 40) % 2 ? 9 : -9;
    rt::MouseEvent move(rt::MouseEvent::MOUSE_MOVE, true, 40, y, true);
    s.stage->dispatchEvent(move);
    s.renderer.render(*s.stage, true);
  }
}
BENCHMARK(BM_ActorStripDragFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
