// A shelf of ten live sales on the shipped shelf package, five slots to a page: one second's
// tick of the live figures over the slots in view, and that tick with the whole stage redrawn. Goals: the tick under
// 0.2 ms, the frame under 1 ms. Run with
// --benchmark_repetitions=N to get the median.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/util/PageUtil.h"
#include "kx/view/ui/commercial/UICDSell.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "runtime/render/Renderer.h"
#include "runtime/uipkg/Builder.h"

namespace {

constexpr double kNow = 2'000'000'000;

std::string readFile(const std::string& relative) {
  std::ifstream in(std::string(KX_SOURCE_DIR) + "/" + relative, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Shelf {
  Shelf() {
    KXMediator::setFramework(&facade);
    AppUtil::lang = std::make_unique<Lang>();
    auto parsed = rt::uipkg::parse(readFile("data/res/lang/cn/commercial_cd_list_sell.ui"));
    if (!parsed.package) return;
    root = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::uipkg::build(*parsed.package));
    stage->addChild(root);
    for (int i = 1; i <= 5; ++i) {
      auto row = std::make_shared<UICDSellItem>();
      row->setView(root->getChildByName("itemsLine" + std::to_string(i)));
      row->setFileName(UICDSell::FILE_NAME);
      row->claimEnd = [](const CDListSellVO&, bool) { return false; };
      rows.push_back(row);
    }
    btnUp->setView(root->getChildByName("btnUp"));
    btnDown->setView(root->getChildByName("btnDown"));
    txtPage->setView(root->getChildByName("txtPage"));
    for (int i = 0; i < 10; ++i) {
      auto s = std::make_shared<CDListSellVO>();
      s->sell_sn = i + 1;
      s->company_name = "金星影业";
      s->sell_quantity = 300 + 40 * i;
      s->sell_speed = 1440 * (1 + i % 4);
      s->event_time = static_cast<std::int32_t>(kNow) + 3600 * (i + 1);
      s->filmVO = std::make_shared<FilmVO>();
      s->filmVO->film_name = "作品" + std::to_string(i + 1);
      s->filmVO->film_type = 1 + i % 4;
      s->filmVO->film_score = 200 + 90 * i;
      slots->push_back(s);
    }
    AppUtil::severTime.setSeconds(kNow);
    pager = std::make_unique<PageUtil>(btnUp, btnDown, txtPage, rows, DataList(slots));
    ok = true;
  }
  // One second on: the slots in view recompute their figures, as the shelf's timer does.
  void tick() {
    now += 1;
    for (const auto& row : rows)
      if (row->update(now)) break;
  }
  rt::Facade facade;
  std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768);
  std::shared_ptr<rt::DisplayObjectContainer> root;
  std::vector<std::shared_ptr<UICDSellItem>> rows;
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();
  std::shared_ptr<UICDSell::Slots> slots = std::make_shared<UICDSell::Slots>();
  std::unique_ptr<PageUtil> pager;
  double now = kNow;
  bool ok = false;
};

Shelf& shelf() {
  static Shelf s;
  return s;
}

void BM_ShelfTick(benchmark::State& state) {
  Shelf& s = shelf();
  if (!s.ok) return state.SkipWithError("no shelf package");
  for (auto _ : state) s.tick();
}
BENCHMARK(BM_ShelfTick)->Unit(benchmark::kMicrosecond);

void BM_ShelfTickFrame(benchmark::State& state) {
  Shelf& s = shelf();
  if (!s.ok) return state.SkipWithError("no shelf package");
  rt::Renderer r;
  r.render(*s.stage);
  for (auto _ : state) {
    s.tick();
    r.render(*s.stage, true);
  }
}
BENCHMARK(BM_ShelfTickFrame)->Unit(benchmark::kMillisecond);

// The same tick with the frame as the loop draws it: only what the tick changed.
void BM_ShelfTickChangedFrame(benchmark::State& state) {
  Shelf& s = shelf();
  if (!s.ok) return state.SkipWithError("no shelf package");
  rt::Renderer r;
  r.render(*s.stage);
  for (auto _ : state) {
    s.tick();
    r.render(*s.stage);
  }
}
BENCHMARK(BM_ShelfTickChangedFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
