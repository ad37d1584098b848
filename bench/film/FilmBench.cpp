// The script choice and the crew's actor choice over a large company: 200 films (half of
// them stored scripts) and 1,000 actors. Listing the stored scripts into the real rows, picking
// the lead actor (the sort of the idle actors by a script's kind), and one page step.

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/FilmStatus.h"
#include "kx/proxy/util/FilmUtil.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/util/Lang.h"
#include "kx/util/PageUtil.h"
#include "kx/view/ui/film/FilmScreens.h"
#include "kx/view/ui/film/UIFilmChooseScriptList.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/uipkg/Builder.h"
#include "runtime/uipkg/Package.h"

namespace {

// A missing file gives an empty string, not an error.
std::string read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Fills the proxy's lists directly and sets the shared AppUtil::db and AppUtil::lang. It must come
// before a Choice, whose rows use the language file added here.
struct Company {
  UserProxy proxy{rt::Value::object()};
  Company() {
    const std::string zip = read(KX_SOURCE_DIR "/data/xml/db.zip");
    std::vector<std::uint8_t> bytes(zip.begin(), zip.end());
    AppUtil::db = DBUtil::init(bytes, {});
    // The table database is replaced by each Company, but the language object is made only once
    // and kept.
    if (!AppUtil::lang) AppUtil::lang = std::make_unique<Lang>();
    AppUtil::lang->add("film_choose_script", read(KX_SOURCE_DIR "/data/res/lang/cn/film_choose_script.txt"));
    for (int i = 0; i < 200; ++i) {
      auto f = std::make_shared<FilmVO>();
      f->film_sn = i + 1;
      // Even positions are the stored scripts, 100 in all; BM_LeadActorPick relies on this when it
      // takes position 2.
      f->status = i % 2 == 0 ? FilmStatus::SCRIPT_PUT : FilmStatus::FILM_ISSUE;
      f->film_name = "影片" + std::to_string(i);
      f->film_type = 1 + i % 4;
      f->film_theme = 1 + i % 8;
      f->screenplay_score = 20 + i;
      proxy.filmList.push_back(f);
    }
    for (int i = 0; i < 1000; ++i) {
      auto a = std::make_shared<ActorVO>();
      a->actor_sn = i + 1;
      // Every third actor, 334 of the 1,000, gets status 2 and a time that still fits a 32-bit
      // int; the other 666 get status 1 and time 0.
      a->status = i % 3 == 0 ? 2 : 1;
      a->status_time = i % 3 == 0 ? 2'100'000'000 : 0;
      // The multipliers share no factor with 200, so each score runs through 0 to 199 in its own
      // order: actor 10 gets 170, 130, 110 and 90. Actors 200 places apart tie in all four.
      a->completion1_init = (i * 37) % 200;
      a->completion2_init = (i * 53) % 200;
      a->completion3_init = (i * 71) % 200;
      a->completion4_init = (i * 89) % 200;
      proxy.actorList.push_back(a);
    }
  }
};

// The script choice's package with its rows bound, as the screen has them.
struct Choice {
  std::shared_ptr<rt::DisplayObjectContainer> root;
  std::vector<std::shared_ptr<UIFilmChooseScriptList>> rows;
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>(), btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();
  Choice() {
    auto parsed = rt::uipkg::parse(read(KX_SOURCE_DIR "/data/res/lang/cn/film_choose_script.ui"));
    // The root must be a container, as its children are looked up by name straight away.
    root = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::uipkg::build(*parsed.package));
    btnUp->setView(root->getChildByName("btnUp"));
    btnDown->setView(root->getChildByName("btnDown"));
    txtPage->setView(root->getChildByName("txtPage"));
    // Counts from 1 and stops at the first missing number, so a gap in the package's names would
    // cut the list short there.
    for (int n = 1;; ++n) {
      auto child = root->getChildByName("itemsLine" + std::to_string(n));
      if (!child) break;
      auto row = std::make_shared<UIFilmChooseScriptList>();
      row->setView(child);
      row->setFileName("film_choose_script");
      rows.push_back(row);
    }
  }
};

// The filtering of the films and the making of a new pager are both timed, over the same bound
// rows each turn.
void BM_ScriptChoiceListing(benchmark::State& state) {
  Company c;
  Choice ui;
  for (auto _ : state) {
    PageUtil pager(ui.btnUp, ui.btnDown, ui.txtPage, ui.rows,
                   DataList(filmscreens::films(c.proxy, FilmStatus::SCRIPT_PUT)));
    benchmark::DoNotOptimize(pager.pageIndex());
  }
}
BENCHMARK(BM_ScriptChoiceListing)->Unit(benchmark::kMicrosecond);

void BM_LeadActorPick(benchmark::State& state) {
  Company c;
  // A stored script of type 1 + 2 % 4 = 3. The reference holds because the company outlives the
  // loop.
  const auto& film = *c.proxy.filmList[2];
  for (auto _ : state) {
    // Gathered afresh each turn, so the timing includes choosing the idle actors as well as
    // ranking them.
    auto idle = filmscreens::idleActors(c.proxy);
    benchmark::DoNotOptimize(FilmUtil::getFilmAutoActor(film.film_type, "S", *idle));
  }
}
BENCHMARK(BM_LeadActorPick)->Unit(benchmark::kMicrosecond);

// The pager is made once, before the loop, so only the click and what it sets off are timed.
void BM_ScriptChoicePageStep(benchmark::State& state) {
  Company c;
  Choice ui;
  PageUtil pager(ui.btnUp, ui.btnDown, ui.txtPage, ui.rows,
                 DataList(filmscreens::films(c.proxy, FilmStatus::SCRIPT_PUT)));
  bool down = true;
  for (auto _ : state) {
    (down ? ui.btnDown : ui.btnUp)->testClick();
    // Turning back after each step keeps the clicks between neighbouring pages instead of running
    // on to the last one.
    down = !down;
    benchmark::DoNotOptimize(pager.pageIndex());
  }
}
BENCHMARK(BM_ScriptChoicePageStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
