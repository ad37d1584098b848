// The lucky-draw wheel turning on its shipped package at 60 frames a second: each frame moves
// the tween engine on by one frame (the marker to its next cell) and draws the stage, as the
// host does. The counter max_ms is the slowest frame seen; goal: every frame under 4 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "kx/proxy/UserProxy.h"
#include "kx/util/DBUtil.h"
#include "kx/view/ui/system/UIGamble.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"
#include "support/ScreenFixture.h"
#include "support/Values.h"

namespace {

using kxtest::obj;

constexpr std::int64_t kFrameMs = 16;

struct Wheel : kxtest::ScreenFixture {
  Wheel() : kxtest::ScreenFixture({.interests = {Notis::UI_SHOW}}) {
    model = std::make_shared<UserProxy>(obj({{"player_id", 42}}));
    facade.registerProxy(model);
    std::map<std::string, rt::Value, std::less<>> t;
    t["gambling"] =
        obj({{"1", obj({{"gambling_id", 1},
                        {"name", "幸运转盘"},
                        {"content",
                         "1;-1,2000;1001,1;-3,10;2001,2;-1,5000;1003,1;-2,5;3006,1|2;-1,10000;1011,1;-3,30;2005,2;-11,"
                         "1;1007,1;-2,20;1012,1"}})}});
    rt::Value items = rt::Value::object();
    for (int id : {1001, 1003, 1007, 1011, 1012, 2001, 2005, 3006})
      items.set(std::to_string(id), obj({{"item_id", id}, {"item_image", id}, {"item_type", 1}}));
    t["item"] = items;
    AppUtil::db = DBUtil::fromRaw(std::move(t));
    screen = open<UIGamble>();
    screen->update();
    settle();
    stage.addChild(screen->content());
    renderer.render(stage, true);
  }
  ~Wheel() override { AppUtil::db.reset(); }

  // A press and, a frame later, its answer: the controls go grey on the press's frame, which
  // comes before the turn; the turn starts with the answer.
  void draw() {
    model->playerVO.gold = 1'000'000;
    screen->btnOne->testClick();
    wait(kFrameMs);
    renderer.render(stage);
    answer("Vr_item.gamble", kxtest::reply(kxtest::list({obj({{"item_id", 1003}, {"quantity", 1}})})));
  }

  std::shared_ptr<UserProxy> model;
  std::shared_ptr<UIGamble> screen;
  rt::Stage stage{1024, 768};
  rt::Renderer renderer;
};

void BM_WheelTurnFrame(benchmark::State& state) {
  Wheel w;
  double slowest = 0;
  std::int64_t frames = 0, over = 0, frame = 0, slowestFrame = 0;
  for (auto _ : state) {
    if (!w.screen->turning()) {
      w.draw();
      frame = 0;
    }
    const auto begin = std::chrono::steady_clock::now();
    w.wait(kFrameMs);
    w.renderer.render(w.stage);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - begin;
    if (took.count() > slowest) slowestFrame = frame;
    slowest = std::max(slowest, took.count());
    over += took.count() > 4 ? 1 : 0;
    ++frames;
    ++frame;
  }
  state.counters["max_ms"] = slowest;
  // Which frame of its turn the slowest was (0: the turn's first), and how many passed 4 ms.
  state.counters["max_at"] = static_cast<double>(slowestFrame);
  state.counters["over_4ms"] = static_cast<double>(over);
  state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_WheelTurnFrame)->Unit(benchmark::kMillisecond)->Iterations(3 * 188);

}  // namespace

BENCHMARK_MAIN();
