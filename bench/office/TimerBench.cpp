// The office's countdown panel: one check of five running processes, and the top bar's frame
// drawn again when one countdown text has changed. Run with --benchmark_repetitions=N to get
// the median.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "kx/base/KXFacade.h"
#include "kx/proxy/UserProxy.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/util/TweenUtil.h"
#include "kx/view/layer/office/TimerPanel.h"
#include "runtime/core/EventLoop.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/kit/Tweens.h"
#include "runtime/mvc/Facade.h"
#include "runtime/render/Renderer.h"
#include "runtime/uipkg/Builder.h"
#include "runtime/uipkg/Package.h"

namespace {

constexpr double kNow = 1000000000;
// Far enough that no run of a benchmark, a second a step, reaches an end.
constexpr std::int32_t kLater = 1000000000;

std::string sourceFile(const std::string& path) {
  std::ifstream in(std::string(KX_SOURCE_DIR) + "/" + path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The top bar's art on a stage, its countdown panel bound over five running processes.
struct Office {
  rt::ManualClock clock;
  rt::EventLoop loop{clock};
  rt::Tweens tweens{loop};
  std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768);
  std::shared_ptr<UserProxy> user;
  std::shared_ptr<TimerPanel> panel = std::make_shared<TimerPanel>();

  Office() {
    TweenUtil::install(loop, tweens);
    AppUtil::facade = std::make_unique<KXFacade>();
    AppUtil::lang = std::make_unique<Lang>();
    AppUtil::lang->add("ui", sourceFile("data/res/lang/cn/ui.txt"));
    AppUtil::severTime = rt::ServerClock(clock);
    AppUtil::severTime.setSeconds(kNow);
    rt::Value info = rt::Value::object();
    info.set("player_id", 1);
    user = std::make_shared<UserProxy>(info);
    for (int i = 0; i < 4; ++i) {
      auto f = std::make_shared<FilmVO>();
      f->film_sn = i + 1;
      f->status = i % 2 ? 2 : 0;
      f->status_time = static_cast<std::int32_t>(kNow) + kLater + 3600 * i;
      user->filmList.push_back(f);
    }
    user->playerVO.department1_uptime = static_cast<std::int32_t>(kNow) + kLater + 86400;
    AppUtil::facade->registerProxy(user);

    rt::uipkg::ParseResult parsed = rt::uipkg::parse(sourceFile("data/res/lang/cn/top.ui"));
    if (!parsed.package) throw std::runtime_error("top.ui: " + parsed.error);
    auto art = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::uipkg::build(*parsed.package));
    stage->addChild(art);
    panel->setView(art->getChildByName("timePanel"));
  }
  ~Office() {
    AppUtil::facade->removeMediator(panel->getMediatorName());
    AppUtil::reset();
  }
};

void BM_TimerTick(benchmark::State& state) {
  Office o;
  state.counters["rows"] = static_cast<double>(o.user->triggerList.size());
  for (auto _ : state) {
    o.clock.advance(1000);
    o.panel->check();
  }
  if (o.user->triggerList.size() != 5) state.SkipWithError("a process ended during the run");
}
BENCHMARK(BM_TimerTick)->Unit(benchmark::kMicrosecond);

void BM_OfficeFrameCountdownChanged(benchmark::State& state) {
  Office o;
  rt::Renderer r;
  r.render(*o.stage);
  int n = 0;
  for (auto _ : state) {
    o.panel->itemsLine[0]->txtContent4->setText("00:59:" + std::to_string(10 + n++ % 50) + "(点击按钮加速)");
    r.render(*o.stage);
  }
}
BENCHMARK(BM_OfficeFrameCountdownChanged)->Unit(benchmark::kMillisecond);

void BM_OfficeFrameTick(benchmark::State& state) {
  Office o;
  rt::Renderer r;
  r.render(*o.stage);
  for (auto _ : state) {
    // One second on: the remaining time of every row is a new text.
    o.clock.advance(1000);
    o.panel->check();
    r.render(*o.stage);
  }
}
BENCHMARK(BM_OfficeFrameTick)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
