// The office frame under the tutorial guide: the office picture with a step drawn (the mask
// with its hole and the bobbing pointer) beside the same frame without the guide. Run with
// --benchmark_repetitions=N to get the median.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "kx/base/KXFacade.h"
#include "kx/base/ui/UIButton.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/ui/guide/UIGuidelines.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Event.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "runtime/render/Renderer.h"
#include "runtime/uipkg/Builder.h"
#include "runtime/uipkg/Package.h"

namespace {

std::string sourceFile(const std::string& path) {
  std::ifstream in(std::string(KX_SOURCE_DIR) + "/" + path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The guide with its package given, as the loader would hand it over.
class Guide : public UIGuidelines {
 public:
  using UIGuidelines::UIGuidelines;
  bool ready(const std::string& package) {
    auto parsed = rt::uipkg::parse(package);
    if (!parsed.package) return false;
    setView(rt::uipkg::build(*parsed.package));
    loadRhand();
    return drawingLayer() != nullptr;
  }
};

class Screen : public KXMediator {
 public:
  Screen() : KXMediator("bench", std::make_shared<rt::Sprite>()) {}
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>();
  const BindTable& bindTable() const override {
    static const BindTable t = Binds<Screen>().KX_BIND(btnOK);
    return t;
  }
};

struct Office {
  std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768);
  std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
  std::shared_ptr<Guide> guide;
  std::shared_ptr<Screen> screen = std::make_shared<Screen>();
  bool ok = false;

  Office() {
    AppUtil::facade = std::make_unique<KXFacade>();
    AppUtil::lang = std::make_unique<Lang>();
    AppUtil::lang->add("guide", sourceFile("data/res/lang/cn/guide.txt"));
    stage->addChild(root);
    const std::string bytes = sourceFile("data/res/img/office/company5.jpg");
    auto office = std::make_shared<rt::Bitmap>();
    office->setBitmapData(
        rt::BitmapData::fromBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
    root->addChild(office);
    // A button of the icon bar's size where the icon bar has its first icons.
    auto button = std::make_shared<rt::Sprite>();
    button->graphics().beginFill(0xc08040);
    button->graphics().drawRect(0, 0, 90, 90);
    button->graphics().endFill();
    button->setX(120);
    button->setY(660);
    screen->btnOK->setView(button);
    screen->container()->addChild(button);
    root->addChild(screen->content());
    AppUtil::facade->registerMediator(screen);
    guide = std::make_shared<Guide>(root);
    AppUtil::facade->registerMediator(guide);
    ok = office->bitmapData() && guide->ready(sourceFile("data/res/lang/cn/guide_main.ui"));
  }
  ~Office() {
    guide.reset();
    screen.reset();
    AppUtil::facade.reset();
    AppUtil::lang.reset();
  }
  void drawStep() {
    guide->datas = {GuidelVO::create("btnOK", "guide_4_1", GuidelVO::R)};
    guide->step = 0;
    guide->next = screen->getMediatorName();
    guide->showGuidelines(screen);
  }
  void frame() {
    rt::Event e(rt::Event::ENTER_FRAME);
    guide->content()->dispatchEvent(e);
  }
};

void BM_OfficeFrame(benchmark::State& state) {
  Office o;
  if (!o.ok) return state.SkipWithError("the office picture or the guide's package is missing");
  rt::Renderer r;
  r.render(*o.stage);
  for (auto _ : state) {
    o.frame();
    r.render(*o.stage, true);
  }
}
BENCHMARK(BM_OfficeFrame)->Unit(benchmark::kMillisecond);

void BM_OfficeFrameGuided(benchmark::State& state) {
  Office o;
  if (!o.ok) return state.SkipWithError("the office picture or the guide's package is missing");
  o.drawStep();
  if (!o.guide->masked()) return state.SkipWithError("the step was not drawn");
  rt::Renderer r;
  r.render(*o.stage);
  for (auto _ : state) {
    o.frame();  // the bob moves the pointer
    r.render(*o.stage, true);
  }
}
BENCHMARK(BM_OfficeFrameGuided)->Unit(benchmark::kMillisecond);

// The frames the client draws: only what changed is drawn again. Without the guide an office
// frame where nothing moves draws nothing; under the guide the bob moves the pointer.
void BM_OfficeIdleFrame(benchmark::State& state) {
  Office o;
  if (!o.ok) return state.SkipWithError("the office picture or the guide's package is missing");
  rt::Renderer r;
  r.render(*o.stage);
  for (auto _ : state) {
    o.frame();
    r.render(*o.stage);
  }
}
BENCHMARK(BM_OfficeIdleFrame)->Unit(benchmark::kMillisecond);

// A frame of the bob alone.
void BM_GuideBobFrame(benchmark::State& state) {
  Office o;
  if (!o.ok) return state.SkipWithError("the office picture or the guide's package is missing");
  o.drawStep();
  rt::Renderer r;
  r.render(*o.stage);
  for (auto _ : state) {
    o.frame();
    r.render(*o.stage);
  }
}
BENCHMARK(BM_GuideBobFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
