// The talent market and the staff roster over 1,000 people on their shipped packages: a
// directors' reply turned into records, sorted by id and shown on its first page; and the
// roster's actors' tab rebuilt from the player model. Goal: each under 2 ms.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/UserProxy.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/util/PageUtil.h"
#include "kx/view/ui/personnel/UIPersonnel.h"
#include "kx/view/ui/personnel/UIPersonnelEmployeesList.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/mvc/Facade.h"
#include "runtime/uipkg/Builder.h"

namespace {

// Sizes both data sets, the directors in the reply and the actors in the player model, so the two
// timings are over equally long lists.
constexpr int kPeople = 1000;

// Reads a language resource whole. A file that can't be opened gives an empty string, not an
// error.
std::string file(const std::string& name) {
  std::ifstream in(std::string(KX_SOURCE_DIR) + "/data/res/lang/cn/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// One package's rows and pager, bound as the screen binds them.
template <class Row>
struct Screen {
  // Adds its texts to AppUtil::lang, so that table must exist before a Screen is built.
  explicit Screen(const std::string& base) {
    AppUtil::lang->add(base, file(base + ".txt"));
    auto parsed = rt::uipkg::parse(file(base + ".ui"));
    root = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::uipkg::build(*parsed.package));
    // The package decides how many rows there are: the loop stops at the first missing number, so
    // the names must run from itemsLine1 without a gap.
    for (int i = 1; root->getChildByName("itemsLine" + std::to_string(i)); ++i) {
      auto row = std::make_shared<Row>();
      row->setFileName(base);
      row->setView(root->getChildByName("itemsLine" + std::to_string(i)));
      rows.push_back(row);
    }
    btnUp->setView(root->getChildByName("btnUp"));
    btnDown->setView(root->getChildByName("btnDown"));
    txtPage->setView(root->getChildByName("txtPage"));
  }
  std::shared_ptr<rt::DisplayObjectContainer> root;
  std::vector<std::shared_ptr<Row>> rows;
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();
};

// Holds what both benchmarks share: a bound screen for each package, the directors' reply and a
// player model with its actors. The order matters, as the framework and the language table have to
// be in place before the two screens are made. The facade is declared first and so outlives them.
struct Setup {
  Setup() {
    KXMediator::setFramework(&facade);
    AppUtil::lang = std::make_unique<Lang>();
    market = std::make_unique<Screen<UIPersonnelItem>>("personnel_market");
    roster = std::make_unique<Screen<UIPersonnelEmployeesItem>>("employees_list");
    rt::Value list = rt::Value::array();
    for (int i = 0; i < kPeople; ++i) {
      rt::Value d = rt::Value::object();
      d.set("director_sn", i + 1);
      // Gives 0, 319, 238, 157 for the first four. 7919 and 400 share no factor, so 400 rows in a
      // row all differ; after that the ids repeat, and the sort meets equal keys too.
      d.set("director_id", (i * 7919) % 400);  // generic and named, unsorted
      d.set("director_name", "导演" + std::to_string(i));
      d.set("head_id", 61 + i % 12);
      // Talents stay in 0 to 89; for i = 50 they are 50, 10, 60 and 20.
      for (int k = 1; k <= 4; ++k) d.set("talent" + std::to_string(k), (i * k) % 90);
      d.set("efficiency", 50 + i % 100);
      list.push(d);
    }
    reply = rt::Value::object();
    reply.set("refresh_time", 2000014400);
    reply.set("list", list);
    user = std::make_shared<UserProxy>(rt::Value::object());
    for (int i = 0; i < kPeople; ++i) {
      auto a = std::make_shared<ActorVO>();
      a->actor_sn = i + 1;
      a->actor_name = "艺人" + std::to_string(i);
      a->talent1 = i % 97;
      a->talent2 = i % 53;
      a->growth = 1.1;
      user->actorList.push_back(a);
    }
  }
  rt::Facade facade;
  std::unique_ptr<Screen<UIPersonnelItem>> market;
  std::unique_ptr<Screen<UIPersonnelEmployeesItem>> roster;
  rt::Value reply;
  std::shared_ptr<UserProxy> user;
};

// One instance for the whole run, made on first use before a timed loop starts.
Setup& setup() {
  static Setup s;
  return s;
}

void BM_MarketReplyShown(benchmark::State& state) {
  auto& s = setup();
  for (auto _ : state) {
    // Inside the loop, so the records are made from the reply again on each pass. The pager is
    // declared after the entry and is therefore destroyed before it.
    UIPersonnel::Entry e = UIPersonnel::entryOf(UIPersonnel::TAB_DIRECTOR, s.reply);
    PageUtil pager(s.market->btnUp, s.market->btnDown, s.market->txtPage, s.market->rows, DataList(e.list));
    benchmark::DoNotOptimize(pager.pageIndex());
  }
}
BENCHMARK(BM_MarketReplyShown)->Unit(benchmark::kMicrosecond);

void BM_RosterRebuilt(benchmark::State& state) {
  auto& s = setup();
  auto shown = std::make_shared<std::vector<rt::Any>>();
  // The same vector is refilled on each pass, then a new pager shows it on the roster's own
  // controls.
  for (auto _ : state) {
    *shown = UIPersonnelEmployeesList::listed(*s.user, UIPersonnelEmployeesList::TAB_ACTOR);
    PageUtil pager(s.roster->btnUp, s.roster->btnDown, s.roster->txtPage, s.roster->rows, DataList(shown));
    benchmark::DoNotOptimize(pager.pageIndex());
  }
}
BENCHMARK(BM_RosterRebuilt)->Unit(benchmark::kMicrosecond);

}  // namespace

// Defines main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
