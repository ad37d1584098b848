// The rankings on their shipped package: a reply of 1,000 rows turned into records, sorted by
// rank and shown in the three-column drag list; and one frame of a drag across that list (the
// pointer's move, the rows recycled and given their elements, the frame drawn). Goals: the
// reply under 2 ms, a drag frame well under one 16 ms frame.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DragPageUtil.h"
#include "kx/util/Lang.h"
#include "kx/util/TweenUtil.h"
#include "kx/view/ui/rank/UIRank.h"
#include "runtime/core/Clock.h"
#include "runtime/core/EventLoop.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/kit/Tweens.h"
#include "runtime/mvc/Facade.h"
#include "runtime/render/Renderer.h"
#include "runtime/uipkg/Builder.h"

namespace {

constexpr int kRows = 1000;

std::string file(const std::string& name) {
  std::ifstream in(std::string(KX_SOURCE_DIR) + "/data/res/lang/cn/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The screen's page buttons and page text, where the drag list looks for them.
class Owner : public KXMediator {
 public:
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();
  const BindTable& bindTable() const override {
    static const BindTable t = Binds<Owner>().KX_BIND(btnUp).KX_BIND(btnDown).KX_BIND(txtPage);
    return t;
  }
};

struct Setup {
  Setup() {
    KXMediator::setFramework(&facade);
    TweenUtil::install(loop, tweens);
    AppUtil::lang = std::make_unique<Lang>();
    AppUtil::lang->add(UIRank::FILE_NAME, file(std::string(UIRank::FILE_NAME) + ".txt"));
    auto parsed = rt::uipkg::parse(file(std::string(UIRank::FILE_NAME) + ".ui"));
    root = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::uipkg::build(*parsed.package));
    stage->addChild(root);
    for (int i = 1; root->getChildByName("itemsThree" + std::to_string(i)); ++i) {
      auto row = std::make_shared<UIRankItem>();
      row->setView(root->getChildByName("itemsThree" + std::to_string(i)));
      row->setFileName(UIRank::FILE_NAME);
      rows.push_back(row);
    }
    owner.btnUp->setView(root->getChildByName("btnUp"));
    owner.btnDown->setView(root->getChildByName("btnDown"));
    owner.txtPage->setView(root->getChildByName("txtPage"));
    pager = std::make_unique<DragPageUtil>(owner, rows);
    reply = rt::Value::array();
    for (int i = 0; i < kRows; ++i) {
      rt::Value r = rt::Value::object();
      const int rank = (i * 7919) % kRows + 1;  // every rank once, out of order
      r.set("rank", rank);
      r.set("company_name", "对手影业" + std::to_string(rank));
      r.set("money", 1.0e9 - rank * 1000.0);
      reply.push(r);
    }
  }
  rt::Facade facade;
  rt::ManualClock clock;
  rt::EventLoop loop{clock};
  rt::Tweens tweens{loop};
  std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768);
  std::shared_ptr<rt::DisplayObjectContainer> root;
  std::vector<std::shared_ptr<UIRankItem>> rows;
  Owner owner;
  std::unique_ptr<DragPageUtil> pager;
  rt::Value reply;
};

Setup& setup() {
  static Setup s;
  return s;
}

void BM_RankReplyShown(benchmark::State& state) {
  auto& s = setup();
  auto rows = std::make_shared<UIRank::Rows>();
  for (auto _ : state) {
    *rows = UIRank::rowsOf(UIRank::TYPE_MONEY, s.reply);
    s.pager->update(DataList(rows));
    benchmark::DoNotOptimize(s.pager->pageIndex());
  }
}
BENCHMARK(BM_RankReplyShown)->Unit(benchmark::kMicrosecond);

void BM_RankDragFrame(benchmark::State& state) {
  auto& s = setup();
  auto rows = std::make_shared<UIRank::Rows>(UIRank::rowsOf(UIRank::TYPE_MONEY, s.reply));
  rt::Renderer renderer;
  const rt::Point start = s.rows[3]->content()->localToGlobal({440, 24});
  double y = start.y;
  auto begin = [&] {
    s.pager->update(DataList(rows));
    renderer.render(*s.stage);
    y = start.y;
    s.stage->pointerMove(start.x, y);
    s.stage->pointerDown(start.x, y);
  };
  begin();
  for (auto _ : state) {
    // The pointer climbs 12 px a frame, so the rows keep scrolling towards the end; near the
    // top of the stage the finger lifts and takes hold again lower down, as a player's would.
    y -= 12;
    s.stage->pointerMove(start.x, y);
    renderer.render(*s.stage);
    if (s.pager->pageIndex() + 7 >= kRows) {
      state.PauseTiming();
      s.stage->pointerUp(start.x, y);
      begin();
      state.ResumeTiming();
    } else if (y < 40) {
      state.PauseTiming();
      s.stage->pointerUp(start.x, y);
      y = start.y;
      s.stage->pointerMove(start.x, y);
      s.stage->pointerDown(start.x, y);
      state.ResumeTiming();
    }
  }
  s.stage->pointerUp(start.x, y);
}
BENCHMARK(BM_RankDragFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
