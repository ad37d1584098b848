// The store and the bag on their shipped packages over an item table of 1,000 rows: a search
// by name (one that finds a tenth of the rows, and the empty one that finds every sold item)
// shown on the first page, the bag listing one type of 1,000 stacks, and a page step of each.
// Goal: each under 2 ms.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/util/Lang.h"
#include "kx/util/PageUtil.h"
#include "kx/view/ui/bag/UIBag.h"
#include "kx/view/ui/store/StoreRules.h"
#include "kx/view/ui/store/UIStoreItem.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/mvc/Facade.h"
#include "runtime/uipkg/Builder.h"

namespace {

// Size of both the item table and the bag. The multipliers 37 and 7 used below share no factor
// with it, so each remainder occurs exactly once; a new value has to keep that.
constexpr int kRows = 1000;

// Returns the whole file as one string, or an empty string when it cannot be opened.
std::string read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::shared_ptr<rt::DisplayObjectContainer> package(const std::string& name) {
  auto parsed = rt::uipkg::parse(read(std::string(KX_SOURCE_DIR) + "/data/res/lang/cn/" + name + ".ui"));
  return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::uipkg::build(*parsed.package));
}

// Binds one Row object to each view named itemsLine1, itemsLine2 and so on, stopping at the first
// missing number. The rows come back in that order, and the package sets their count.
template <class Row>
std::vector<std::shared_ptr<Row>> rowsOf(const std::shared_ptr<rt::DisplayObjectContainer>& root,
                                         const std::string& fileName) {
  std::vector<std::shared_ptr<Row>> rows;
  for (int i = 1; root->getChildByName("itemsLine" + std::to_string(i)); ++i) {
    auto row = std::make_shared<Row>();
    row->setView(root->getChildByName("itemsLine" + std::to_string(i)));
    row->setFileName(fileName);
    rows.push_back(row);
  }
  return rows;
}

// The two buttons and the page text of one screen. The store and the bag each have their own set,
// so a click in one benchmark does not step the other's list.
struct Pager {
  explicit Pager(const std::shared_ptr<rt::DisplayObjectContainer>& root) {
    btnUp->setView(root->getChildByName("btnUp"));
    btnDown->setView(root->getChildByName("btnDown"));
    txtPage->setView(root->getChildByName("txtPage"));
  }
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();
};

// Members are initialised in declaration order, before the constructor's body: the packages have
// to stand above the rows and pagers made from them. Moved below, they would be used before they
// exist.
struct Setup {
  Setup() {
    KXMediator::setFramework(&facade);
    AppUtil::lang = std::make_unique<Lang>();
    AppUtil::lang->add("ui", read(std::string(KX_SOURCE_DIR) + "/data/res/lang/cn/ui.txt"));
    for (const char* file : {"store_main", "bag_main"})
      AppUtil::lang->add(file, read(std::string(KX_SOURCE_DIR) + "/data/res/lang/cn/" + file + ".txt"));
    // Five types, nine in ten sold, one in twenty on offer; every tenth a talent book.
    rt::Value table = rt::Value::object();
    // Both the item table and the bag's stacks are filled in this one loop, but row i and stack i
    // are in general different items.
    for (int i = 0; i < kRows; ++i) {
      const int id = 10001 + i;
      rt::Value row = rt::Value::object();
      row.set("item_id", rt::Value(id));
      row.set("item_image", rt::Value(1001 + i % 12));
      // The 100 rows whose index ends in 0 carry the talent book name, which is the tenth that the
      // search by name is meant to find.
      row.set("item_name", rt::Value(std::string(i % 10 == 0 ? "天赋书·" : "道具") + std::to_string(i)));
      // Books are type 5, the rest cycle through 1 to 4. As books take some of the even indexes,
      // the types are uneven: 200 rows each of types 1 and 3, 250 each of types 2 and 4, 100 of
      // type 5.
      row.set("item_type", rt::Value(i % 10 == 0 ? 5 : 1 + i % 4));
      row.set("description", rt::Value("一件用来测量列表速度的物品，说明有一行那么长。"));
      // Indexes ending in 9 are not sold, which leaves 900 sold rows. All the books and all the
      // discounted rows are among those sold.
      row.set("is_goods", rt::Value(i % 10 == 9 ? 0 : 1));
      row.set("price", rt::Value(10 + i % 90));
      row.set("discount", rt::Value(i % 20 == 7 ? 80 : 0));
      // Gives every order from 0 to 999 once, but scattered: row 1 has 37, row 27 has 999 and row
      // 28 has 36. Table order and display order thus differ.
      row.set("order", rt::Value((i * 37) % kRows));
      table.set(std::to_string(id), row);
      auto s = std::make_shared<ItemVO>();
      s->item_sn = i + 1;
      // Steps through the table by 7, so each item has exactly one stack: stack 1 holds 10008 and
      // stack 143, where 1001 wraps round to 1, holds 10002.
      s->item_id = 10001 + (i * 7) % kRows;
      s->quantity = 1 + i % 5;
      stacks.push_back(s);
    }
    std::map<std::string, rt::Value, std::less<>> t;
    t["item"] = table;
    AppUtil::db = DBUtil::fromRaw(std::move(t));
    AppUtil::db->item();  // typed once, as after the first screen that reads it
  }
  rt::Facade facade;
  std::shared_ptr<rt::DisplayObjectContainer> store = package("store_main");
  std::shared_ptr<rt::DisplayObjectContainer> bag = package("bag_main");
  std::vector<std::shared_ptr<UIStoreItem>> storeRows = rowsOf<UIStoreItem>(store, "store_main");
  std::vector<std::shared_ptr<UIBagItem>> bagRows = rowsOf<UIBagItem>(bag, "bag_main");
  Pager storePager{store};
  Pager bagPager{bag};
  VOList<ItemVO> stacks;
};

// Built on the first call and shared by all the benchmarks in this program, so table building
// stays out of their timed loops.
Setup& setup() {
  static Setup s;
  return s;
}

// Times the search together with filling the first page. The result vector is reused, and the
// pager made in each pass is gone before the next pass replaces the vector's contents.
void search(benchmark::State& state, const char* text) {
  auto& s = setup();
  auto shown = std::make_shared<std::vector<ItemDB>>();
  for (auto _ : state) {
    *shown = StoreRules::search(AppUtil::db->item(), text);
    PageUtil pager(s.storePager.btnUp, s.storePager.btnDown, s.storePager.txtPage, s.storeRows, DataList(shown));
    benchmark::DoNotOptimize(pager.pageIndex());
  }
  // Size of the last result, reported so that a time can be read against its hits: 100 for the
  // book search and 900 for the empty one.
  state.counters["found"] = static_cast<double>(shown->size());
}

// The item names contain no spaces, so finding the books relies on the search ignoring those
// around the text.
void BM_StoreSearch(benchmark::State& state) { search(state, " 天赋书 "); }
BENCHMARK(BM_StoreSearch)->Unit(benchmark::kMicrosecond);

void BM_StoreSearchEmpty(benchmark::State& state) { search(state, ""); }
BENCHMARK(BM_StoreSearchEmpty)->Unit(benchmark::kMicrosecond);

// The search and the pager are made once, outside the loop, so only the step itself is timed.
void BM_StorePageStep(benchmark::State& state) {
  auto& s = setup();
  auto shown = std::make_shared<std::vector<ItemDB>>(StoreRules::search(AppUtil::db->item(), ""));
  PageUtil pager(s.storePager.btnUp, s.storePager.btnDown, s.storePager.txtPage, s.storeRows, DataList(shown));
  // Starts with down because a new pager is on its first page; alternating then keeps the steps
  // between the first two pages, however many passes run.
  bool down = true;
  for (auto _ : state) {
    (down ? s.storePager.btnDown : s.storePager.btnUp)->testClick();
    down = !down;
    benchmark::DoNotOptimize(pager.pageIndex());
  }
}
BENCHMARK(BM_StorePageStep)->Unit(benchmark::kMicrosecond);

// Filters the stacks and rebuilds the first page in every pass, so the time covers both.
void BM_BagListing(benchmark::State& state) {
  auto& s = setup();
  auto shown = std::make_shared<VOList<ItemVO>>();
  for (auto _ : state) {
    *shown = UIBag::listed(s.stacks, 1);
    PageUtil pager(s.bagPager.btnUp, s.bagPager.btnDown, s.bagPager.txtPage, s.bagRows, DataList(shown));
    benchmark::DoNotOptimize(pager.pageIndex());
  }
  state.counters["listed"] = static_cast<double>(shown->size());
}
BENCHMARK(BM_BagListing)->Unit(benchmark::kMicrosecond);

// The listing is made once and kept by the pager, so the filter's cost stays out of the step's
// time.
void BM_BagPageStep(benchmark::State& state) {
  auto& s = setup();
  auto shown = std::make_shared<VOList<ItemVO>>(UIBag::listed(s.stacks, 1));
  PageUtil pager(s.bagPager.btnUp, s.bagPager.btnDown, s.bagPager.txtPage, s.bagRows, DataList(shown));
  bool down = true;
  for (auto _ : state) {
    (down ? s.bagPager.btnDown : s.bagPager.btnUp)->testClick();
    down = !down;
    benchmark::DoNotOptimize(pager.pageIndex());
  }
}
BENCHMARK(BM_BagPageStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
