// Drawing a 1024x768 frame of a typical screen: about 200 display objects, 40 of them text
// fields, with a greyed panel and glowing buttons. Run with --benchmark_repetitions=N to get
// the median.

#include <benchmark/benchmark.h>

#include <string>

#include "runtime/display/ColorMatrixFilter.h"
#include "runtime/display/GlowFilter.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/render/Renderer.h"

namespace {

struct Screen {
  std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768);
  std::vector<std::shared_ptr<rt::TextField>> texts;
  std::vector<std::shared_ptr<rt::Sprite>> rows;
  int objects = 0;

  Screen() {
    stage->setColor(0x202830);
    auto panel = std::make_shared<rt::Sprite>();
    panel->graphics().beginFill(0x3a4450);
    panel->graphics().drawRoundRect(20, 20, 984, 728, 24);
    stage->addChild(panel);
    ++objects;
    rt::TextFormat f;
    f.size = 18;
    f.color = 0xffffff;
    // 40 rows: a background, an icon, a badge, a text field and a glowing button each.
    for (int i = 0; i < 40; ++i) {
      auto row = std::make_shared<rt::Sprite>();
      const int column = i % 2, line = i / 2;
      row->setX(40 + column * 480);
      row->setY(40 + line * 35);
      auto bg = std::make_shared<rt::Shape>();
      rt::Gradient g;
      g.x1 = 460;
      g.stops = {{0, 0x506070}, {1, 0x304050}};
      bg->graphics().beginGradientFill(g);
      bg->graphics().drawRoundRect(0, 0, 460, 32, 8);
      auto icon = std::make_shared<rt::Shape>();
      icon->graphics().beginFill(0xffcc00);
      icon->graphics().drawCircle(16, 16, 12);
      auto badge = std::make_shared<rt::Shape>();
      badge->graphics().beginFill(0xcc3333, 0.8);
      badge->graphics().drawRect(36, 4, 24, 24);
      auto text = std::make_shared<rt::TextField>();
      text->setDefaultTextFormat(f);
      text->setX(66);
      text->setWidth(300);
      text->setHeight(30);
      text->setHtmlText(i % 3 ? "演员 " + std::to_string(i) + " <font color='#ffcc00'>片酬 1,200</font>"
                              : "<b>电影公司</b> 第" + std::to_string(i) + "号");
      auto button = std::make_shared<rt::Sprite>();
      button->setX(380);
      button->graphics().beginFill(0x2288dd);
      button->graphics().drawRoundRect(0, 2, 70, 28, 10);
      if (i % 10 == 0) {
        rt::GlowOptions o;
        o.color = 0xffff00;
        o.strength = 3;
        button->setFilters({std::make_shared<rt::GlowFilter>(o)});
      }
      for (auto& c : std::initializer_list<rt::DisplayObjectPtr>{bg, icon, badge, text, button}) row->addChild(c);
      if (i % 8 == 7) {
        row->setFilters({std::make_shared<rt::ColorMatrixFilter>(std::array<double, 20>{
            0.2225, 0.7169, 0.0606, 0, 0, 0.2225, 0.7169, 0.0606, 0, 0, 0.2225, 0.7169, 0.0606, 0, 0, 0, 0, 0, 1, 0})});
      }
      panel->addChild(row);
      texts.push_back(text);
      rows.push_back(row);
      objects += 6;
    }
  }
};

void BM_FrameFull(benchmark::State& state) {
  Screen s;
  rt::Renderer r;
  r.render(*s.stage);
  for (auto _ : state) {
    // The whole frame drawn again (filtered rows come from their cached images).
    r.render(*s.stage, true);
  }
  state.counters["objects"] = s.objects;
}
BENCHMARK(BM_FrameFull)->Unit(benchmark::kMillisecond);

void BM_FrameChanged(benchmark::State& state) {
  Screen s;
  rt::Renderer r;
  r.render(*s.stage);
  int n = 0;
  for (auto _ : state) {
    // A countdown ticks in one row, as on most screens: only its place is drawn again.
    s.texts[0]->setText("00:00:" + std::to_string(n++ % 60));
    r.render(*s.stage);
  }
}
BENCHMARK(BM_FrameChanged)->Unit(benchmark::kMillisecond);

void BM_FrameUnchanged(benchmark::State& state) {
  Screen s;
  rt::Renderer r;
  r.render(*s.stage);
  for (auto _ : state) {
    s.stage->tick();
    benchmark::DoNotOptimize(r.render(*s.stage));
  }
}
BENCHMARK(BM_FrameUnchanged)->Unit(benchmark::kMillisecond);

void BM_FrameEverythingNew(benchmark::State& state) {
  Screen s;
  rt::Renderer r;
  int n = 0;
  for (auto _ : state) {
    // Every text and every filtered row changes: no cache helps.
    ++n;
    for (auto& t : s.texts) t->setText("新的文字 " + std::to_string(n));
    for (auto& row : s.rows) row->setAlpha(n % 2 ? 1.0 : 0.99);
    for (int i = 7; i < 40; i += 8) s.rows[i]->getChildAt(2)->setX(36 + n % 2);
    r.render(*s.stage);
  }
}
BENCHMARK(BM_FrameEverythingNew)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
