// The burn list of 200 films on the shipped goods list package: listing the released ones
// onto the first page (the list keeps the model's order, so there is no sort to time), and one
// page step. Goal: each under 2 ms.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/type/FilmStatus.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/util/PageUtil.h"
#include "kx/view/ui/goods/UIGoodsList.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/mvc/Facade.h"
#include "runtime/uipkg/Builder.h"

namespace {

// Binds three rows, two page buttons and the page text to the package's art and makes the film
// records, once for both benchmarks, which each lay a PageUtil over these same controls. The
// framework pointer and the language table are set before the first row is made. Since facade is
// the first member, it is destroyed last, after the rows and buttons.
struct Setup {
  Setup() {
    KXMediator::setFramework(&facade);
    AppUtil::lang = std::make_unique<Lang>();
    std::ifstream in(std::string(KX_SOURCE_DIR) + "/data/res/lang/cn/goods_list.ui");
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = rt::uipkg::parse(text.str());
    root = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::uipkg::build(*parsed.package));
    for (int i = 1; i <= 3; ++i) {
      auto row = std::make_shared<UIGoodsListItem>();
      row->setView(root->getChildByName("itemsLine" + std::to_string(i)));
      row->setFileName("goods_list");
      rows.push_back(row);
    }
    btnUp->setView(root->getChildByName("btnUp"));
    btnDown->setView(root->getChildByName("btnDown"));
    txtPage->setView(root->getChildByName("txtPage"));
    // Three in four released, the rest scripts and films being shot.
    for (int i = 0; i < 200; ++i) {
      auto f = std::make_shared<FilmVO>();
      f->film_sn = i + 1;
      f->film_name = "作品" + std::to_string(i + 1);
      // Films i = 3, 7, ... 199 stay scripts, which makes 50 of them and leaves 150 released,
      // spread evenly so the filter has something to drop all along the list.
      f->status = i % 4 == 3 ? FilmStatus::SCRIPT_PUT : FilmStatus::FILM_ISSUE;
      f->film_score = i * 7;
      f->create_time = 1999000000 + i * 3600;
      f->ordinary_quantity = i * 3;
      films.push_back(f);
    }
  }
  rt::Facade facade;
  std::shared_ptr<rt::DisplayObjectContainer> root;
  std::vector<std::shared_ptr<UIGoodsListItem>> rows;
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();
  VOList<FilmVO> films;
};

// Built on the first call and kept until exit. Both benchmarks call it ahead of their loops, so
// reading and parsing the package is not timed.
Setup& setup() {
  static Setup s;
  return s;
}

void BM_GoodsListing(benchmark::State& state) {
  auto& s = setup();
  auto shown = std::make_shared<VOList<FilmVO>>();
  for (auto _ : state) {
    *shown = UIGoodsList::listed(s.films, UIGoodsList::TAB_ALL);
    // A new pager on each pass, because building it over the fresh list is the work being timed.
    PageUtil pager(s.btnUp, s.btnDown, s.txtPage, s.rows, DataList(shown));
    benchmark::DoNotOptimize(pager.pageIndex());
  }
}
BENCHMARK(BM_GoodsListing)->Unit(benchmark::kMicrosecond);

void BM_GoodsPageStep(benchmark::State& state) {
  auto& s = setup();
  // Listed once, outside the loop, so only the click is timed.
  auto shown = std::make_shared<VOList<FilmVO>>(UIGoodsList::listed(s.films, UIGoodsList::TAB_ALL));
  PageUtil pager(s.btnUp, s.btnDown, s.txtPage, s.rows, DataList(shown));
  bool down = true;
  for (auto _ : state) {
    (down ? s.btnDown : s.btnUp)->testClick();
    // Steps alternate down and up, so the pager swings between its first two pages and never runs
    // out of pages, however many iterations are run.
    down = !down;
    benchmark::DoNotOptimize(pager.pageIndex());
  }
}
BENCHMARK(BM_GoodsPageStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
