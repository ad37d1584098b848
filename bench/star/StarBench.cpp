// The star department's actor list over 1,000 actors on the shipped package: the rows rebuilt
// from the first page, as at a showing or an actor list update, in the normal mode and with a
// talent book (each shown row then reads the item table). Goal: under 2 ms.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/VOList.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/util/Lang.h"
#include "kx/util/PageUtil.h"
#include "kx/view/ui/star/UIStarActorItem.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/mvc/Facade.h"
#include "runtime/uipkg/Builder.h"

namespace {

// Returns the whole file as one string, or an empty string when it cannot be opened.
std::string read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The member initialisers run before this constructor's body, so the buttons, page text, actor
// list and book already exist when the body gives them views and data.
struct Setup {
  Setup() {
    KXMediator::setFramework(&facade);
    AppUtil::lang = std::make_unique<Lang>();
    AppUtil::lang->add("ui", read(std::string(KX_SOURCE_DIR) + "/data/res/lang/cn/ui.txt"));
    AppUtil::lang->add("star_actor_list", read(std::string(KX_SOURCE_DIR) + "/data/res/lang/cn/star_actor_list.txt"));
    std::map<std::string, rt::Value, std::less<>> t;
    rt::Value bookRow = rt::Value::object();
    // The only item row. Its key and item_id, 5007, must match the item_id given to the book at
    // the end of this constructor, or the book would refer to no entry.
    bookRow.set("item_id", rt::Value(5007));
    bookRow.set("item_type", rt::Value(5));
    bookRow.set("param_1", rt::Value(7));
    rt::Value items = rt::Value::object();
    items.set("5007", bookRow);
    t["item"] = items;
    AppUtil::db = DBUtil::fromRaw(std::move(t));
    auto parsed = rt::uipkg::parse(read(std::string(KX_SOURCE_DIR) + "/data/res/lang/cn/star_actor_list.ui"));
    root = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::uipkg::build(*parsed.package));
    // Row names count up from itemsLine1 and the loop stops at the first missing number, so the
    // package decides how many rows there are; a gap would cut off those after it.
    for (int i = 1; root->getChildByName("itemsLine" + std::to_string(i)); ++i) {
      auto row = std::make_shared<UIStarActorItem>();
      row->setView(root->getChildByName("itemsLine" + std::to_string(i)));
      row->setFileName("star_actor_list");
      rows.push_back(row);
    }
    btnUp->setView(root->getChildByName("btnUp"));
    btnDown->setView(root->getChildByName("btnDown"));
    txtPage->setView(root->getChildByName("txtPage"));
    for (int i = 0; i < 1000; ++i) {
      // Serials run from 1 to 1000 without repeats, while heads cycle through 1 to 40 and levels
      // through 1 to 30. Every third actor, starting with the first, has two talents, 334 in all;
      // the others have one.
      auto a = std::make_shared<ActorVO>();
      a->actor_sn = i + 1;
      a->head_id = i % 40 + 1;
      a->actor_name = "艺人" + std::to_string(i + 1);
      a->level = i % 30 + 1;
      a->hp = 50;
      a->talent = i % 3 == 0 ? "3,7" : "1";
      actors->push_back(a);
    }
    book->item_sn = 1;
    book->item_id = 5007;
  }
  rt::Facade facade;
  std::shared_ptr<rt::DisplayObjectContainer> root;
  std::vector<std::shared_ptr<UIStarActorItem>> rows;
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();
  std::shared_ptr<VOList<ActorVO>> actors = std::make_shared<VOList<ActorVO>>();
  std::shared_ptr<ItemVO> book = std::make_shared<ItemVO>();
};

// Built on the first call and then shared by both benchmarks, so what one leaves in the rows is
// still there when the other starts.
Setup& setup() {
  static Setup s;
  return s;
}

// A null book means the normal mode. The book is set on every row before the pager is built,
// because building the pager is what fills the rows. A new pager each time starts again from the
// first page, and its construction and destruction are both part of the measured time.
void rebuild(benchmark::State& state, const std::shared_ptr<ItemVO>& book) {
  auto& s = setup();
  for (auto _ : state) {
    for (const auto& row : s.rows) row->setBook(book);
    PageUtil pager(s.btnUp, s.btnDown, s.txtPage, s.rows, DataList(s.actors));
    benchmark::DoNotOptimize(pager.pageIndex());
  }
}

// Passing null also clears a book left in the shared rows by an earlier run.
void BM_StarListRebuild(benchmark::State& state) { rebuild(state, nullptr); }
BENCHMARK(BM_StarListRebuild)->Unit(benchmark::kMicrosecond);

// The book comes from the shared setup, which is therefore complete before the timed loop begins.
void BM_StarListRebuildWithBook(benchmark::State& state) { rebuild(state, setup().book); }
BENCHMARK(BM_StarListRebuildWithBook)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
