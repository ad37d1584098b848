// Drawing the office's frames as the game state holds them: the office picture over the
// department floor, or the floor picture with its five doors. The pictures and the doors'
// package are the shipped ones (the build draws the pictures). Run with
// --benchmark_repetitions=N to get the median.

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"
#include "runtime/uipkg/Builder.h"

namespace {

std::string readFile(const std::string& relative) {
  std::ifstream in(std::string(KX_SOURCE_DIR) + "/" + relative, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::shared_ptr<rt::Bitmap> picture(const std::string& relative, double sx, double sy) {
  const std::string bytes = readFile(relative);
  auto b = std::make_shared<rt::Bitmap>();
  b->setBitmapData(
      rt::BitmapData::fromBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
  b->setSmoothing(true);
  b->setScaleX(sx);
  b->setScaleY(sy);
  return b;
}

struct Office {
  std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768);
  std::shared_ptr<rt::Sprite> office = std::make_shared<rt::Sprite>();
  std::shared_ptr<rt::Sprite> floor = std::make_shared<rt::Sprite>();
  std::shared_ptr<rt::DisplayObjectContainer> doors;
  bool ok = false;

  Office() {
    auto game = std::make_shared<rt::Sprite>();
    stage->addChild(game);
    game->addChild(floor);
    game->addChild(office);
    auto bd = picture("data/res/img/office/company5.jpg", 1, 1);
    office->addChild(bd);
    auto floorBd = picture("data/res/img/office/bg_1.jpg", 1024.0 / 1000, 768.0 / 600);
    floor->addChild(floorBd);
    auto parsed = rt::uipkg::parse(readFile("data/res/lang/cn/president.ui"));
    if (parsed.package)
      doors = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::uipkg::build(*parsed.package));
    if (doors) floor->addChild(doors);
    ok = bd->bitmapData() && floorBd->bitmapData() && doors;
  }
  void showFloor() {
    office->setVisible(false);
    floor->setVisible(true);
  }
};

void BM_OfficeFrame(benchmark::State& state) {
  Office o;
  if (!o.ok) return state.SkipWithError("the office pictures are not drawn (build target office_pictures)");
  rt::Renderer r;
  r.render(*o.stage);
  for (auto _ : state) r.render(*o.stage, true);
}
BENCHMARK(BM_OfficeFrame)->Unit(benchmark::kMillisecond);

void BM_FloorFrame(benchmark::State& state) {
  Office o;
  if (!o.ok) return state.SkipWithError("the office pictures are not drawn (build target office_pictures)");
  o.showFloor();
  rt::Renderer r;
  r.render(*o.stage);
  for (auto _ : state) r.render(*o.stage, true);
}
BENCHMARK(BM_FloorFrame)->Unit(benchmark::kMillisecond);

void BM_FloorDoorUnderPointer(benchmark::State& state) {
  Office o;
  if (!o.ok) return state.SkipWithError("the office pictures are not drawn (build target office_pictures)");
  o.showFloor();
  rt::Renderer r;
  r.render(*o.stage);
  int n = 0;
  for (auto _ : state) {
    // The pointer moves between two doors: each lights up in turn, only their places are drawn.
    o.stage->pointerMove(n++ % 2 ? 140 : 322, 440);
    r.render(*o.stage);
  }
}
BENCHMARK(BM_FloorDoorUnderPointer)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
