// Binding a screen of 100 named children, and showing it: one frame drawn from scratch.
#include <benchmark/benchmark.h>

#include <string>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "runtime/render/Renderer.h"
#include "runtime/uipkg/Builder.h"

namespace {

// One line of the screen's list, itself a control with its own named children. The names btnOK and
// txtName recur in all 30 lines of the package, so they are unique only within a line.
class Row : public UIBaseControl {
 public:
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  const BindTable& bindTable() const override {
    // Built once and shared by all Rows: it holds pointers to members, not to the controls of one
    // object.
    static const BindTable t = Binds<Row>().member("btnOK", &Row::btnOK).member("txtName", &Row::txtName);
    return t;
  }
};

// 10 member buttons, 40 list buttons, 30 rows and 20 labels: 100 named children.
class Screen : public UIBaseControl {
 public:
  // The controls exist as soon as the Screen does, before it has a view. Each needs its own entry
  // in bindTable, under the name screenPackage gives the child.
  std::shared_ptr<UIButton> btn0 = std::make_shared<UIButton>(), btn1 = std::make_shared<UIButton>(),
                            btn2 = std::make_shared<UIButton>(), btn3 = std::make_shared<UIButton>(),
                            btn4 = std::make_shared<UIButton>(), btn5 = std::make_shared<UIButton>(),
                            btn6 = std::make_shared<UIButton>(), btn7 = std::make_shared<UIButton>(),
                            btn8 = std::make_shared<UIButton>(), btn9 = std::make_shared<UIButton>();
  // No sizes are given here; the package has itemsType1 to itemsType40 and itemsLine1 to
  // itemsLine30.
  Items<UIButton> itemsType;
  Items<Row> itemsLine;
  // Empty, so that no handler's work can enter the timing.
  void itemsTypeHandler(UIButton&) {}
  void itemsLineHandler(UIBaseControl&) {}
  const BindTable& bindTable() const override {
    // A list's entry bears the name without the number that screenPackage appends. Renaming a
    // child there means changing the string here too.
    static const BindTable t = Binds<Screen>()
                                   .member("btn0", &Screen::btn0)
                                   .member("btn1", &Screen::btn1)
                                   .member("btn2", &Screen::btn2)
                                   .member("btn3", &Screen::btn3)
                                   .member("btn4", &Screen::btn4)
                                   .member("btn5", &Screen::btn5)
                                   .member("btn6", &Screen::btn6)
                                   .member("btn7", &Screen::btn7)
                                   .member("btn8", &Screen::btn8)
                                   .member("btn9", &Screen::btn9)
                                   .list("itemsType", &Screen::itemsType, &Screen::itemsTypeHandler)
                                   .list("itemsLine", &Screen::itemsLine, &Screen::itemsLineHandler);
    return t;
  }
};

// Gives one JSON object followed by a comma, ready for the next sibling. The name goes in
// unescaped, so it must hold no quotes or backslashes. The text inside the button has no name and
// doesn't count among the 100.
std::string button(const std::string& name, int x, int y) {
  return R"({"type":"button","name":")" + name + R"(","x":)" + std::to_string(x) + R"(,"y":)" + std::to_string(y) +
         R"(,"up":{"type":"sprite","children":[{"type":"shape","draw":[{"rect":[0,0,90,30],"radius":6,"fill":{"linear":[0,0,0,30],"stops":[[0,"#e0323a"],[1,"#6e0b12"]]},"stroke":{"color":"#e0a93a","width":2}}]},{"type":"text","width":90,"height":30,"font":{"size":16,"align":"center"}}]}},)";
}

// Lays the children out within 1000 by 740, each piece ending in a comma. The single buttons count
// from 0, while the lists and labels count from 1.
std::string screenPackage() {
  std::string c = R"({"type":"shape","draw":[{"rect":[0,0,1000,740],"radius":16,"fill":"#3a170e"}]},)";
  for (int i = 0; i < 10; ++i) c += button("btn" + std::to_string(i), 10 + i * 98, 10);
  for (int i = 1; i <= 40; ++i)
    c += button("itemsType" + std::to_string(i), 10 + (i - 1) % 10 * 98, 50 + (i - 1) / 10 * 40);
  // Three to a line: number 5 lands at x 10 + 330 = 340 and y 220 + 44 = 264. The last line ends
  // at y 656, just above the labels.
  for (int i = 1; i <= 30; ++i) {
    c += R"({"type":"sprite","name":"itemsLine)" + std::to_string(i) + R"(","x":)" +
         std::to_string(10 + (i - 1) % 3 * 330) + R"(,"y":)" + std::to_string(220 + (i - 1) / 3 * 44) +
         R"(,"children":[{"type":"shape","draw":[{"rect":[0,0,320,40],"fill":"#0d0a09"}]},)" + button("btnOK", 220, 5) +
         R"({"type":"text","name":"txtName","width":200,"height":30,"text":"演员","font":{"size":18}}]},)";
  }
  // The labels carry no text here; their names are the keys of the language file that Setup makes.
  for (int i = 1; i <= 20; ++i)
    c += R"({"type":"text","name":"lab)" + std::to_string(i) + R"(","x":)" + std::to_string(10 + (i - 1) % 10 * 98) +
         R"(,"y":)" + std::to_string(670 + (i - 1) / 10 * 30) + R"(,"width":90,"height":28,"font":{"size":16}},)";
  // JSON allows no comma before the closing bracket. There is always one to drop, as the
  // background alone ends in one.
  c.pop_back();
  return R"({"kxui":1,"stage":{"width":1000,"height":740},"root":{"children":[)" + c + "]}}";
}

// The framework gets the address of the facade member, so a Setup must stay in place for as long
// as screens are used; the static in setup sees to that.
struct Setup {
  Setup() {
    KXMediator::setFramework(&facade);
    AppUtil::lang = std::make_unique<Lang>();
    std::string file;
    for (int i = 1; i <= 20; ++i) file += "lab" + std::to_string(i) + "=标签" + std::to_string(i) + "\n";
    // The name must match the one the benchmarks pass to setFileName.
    AppUtil::lang->add("bench", file);
    package = rt::uipkg::parse(screenPackage()).package;
  }
  rt::Facade facade;
  std::shared_ptr<const rt::uipkg::Package> package;
};

// Made at the first call, which the benchmarks place ahead of their loops to keep its cost out of
// the timing.
Setup& setup() {
  static Setup s;
  return s;
}

// Parsing and building are timed together, along with freeing both results; the JSON text is made
// beforehand.
void BM_BuildPackage(benchmark::State& state) {
  std::string text = screenPackage();
  for (auto _ : state) {
    auto p = rt::uipkg::parse(text);
    benchmark::DoNotOptimize(rt::uipkg::build(*p.package));
  }
}
BENCHMARK(BM_BuildPackage)->Unit(benchmark::kMicrosecond);

// Building the view and attaching it are left out of the timing, which covers setFileName and the
// release of the view and screen at the end of each turn.
void BM_BindScreen(benchmark::State& state) {
  auto& s = setup();
  for (auto _ : state) {
    state.PauseTiming();
    auto view = rt::uipkg::build(*s.package);
    auto screen = std::make_shared<Screen>();
    screen->setView(view);
    state.ResumeTiming();
    screen->setFileName("bench");
    state.PauseTiming();
    // The facade outlives the turn, so each screen is taken out under its mediator name before the
    // next one is made.
    s.facade.removeMediator(screen->getMediatorName());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BindScreen)->Unit(benchmark::kMicrosecond);

void BM_ShowScreen(benchmark::State& state) {
  auto& s = setup();
  auto screen = std::make_shared<Screen>();
  screen->setView(rt::uipkg::build(*s.package));
  screen->setFileName("bench");
  rt::Stage stage(1024, 768);
  stage.addChild(screen->content());
  rt::Renderer renderer;
  // Nothing on the stage changes between turns, so the flag is needed to have the whole frame
  // drawn again.
  for (auto _ : state) benchmark::DoNotOptimize(renderer.render(stage, true));
}
BENCHMARK(BM_ShowScreen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
