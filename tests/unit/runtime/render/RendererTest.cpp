#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/display/ColorMatrixFilter.h"
#include "runtime/display/GlowFilter.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/render/Renderer.h"

namespace {

std::shared_ptr<rt::Shape> rect(std::uint32_t color, double x, double y, double w, double h) {
  auto s = std::make_shared<rt::Shape>();
  s->graphics().beginFill(color);
  s->graphics().drawRect(0, 0, w, h);
  s->setX(x);
  s->setY(y);
  return s;
}

std::uint32_t rgb(std::uint32_t argb) { return argb & 0xffffff; }
int red(std::uint32_t p) { return static_cast<int>((p >> 16) & 0xff); }
int green(std::uint32_t p) { return static_cast<int>((p >> 8) & 0xff); }
int blue(std::uint32_t p) { return static_cast<int>(p & 0xff); }

// A small screen: Chinese text, a greyed panel, a glowing button, a masked picture and a
// half-transparent veil, on white.
struct Scene {
  std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(320, 160);
  std::shared_ptr<rt::TextField> text = std::make_shared<rt::TextField>();
  std::shared_ptr<rt::Sprite> greyed = std::make_shared<rt::Sprite>();
  std::shared_ptr<rt::Shape> glowing = rect(0x0000ff, 130, 20, 40, 40);
  std::shared_ptr<rt::Shape> masked = rect(0x00ff00, 200, 10, 100, 100);
  std::shared_ptr<rt::Shape> circle = std::make_shared<rt::Shape>();
  std::shared_ptr<rt::Shape> veil = rect(0x000000, 0, 130, 100, 30);
  rt::Renderer renderer;

  Scene() {
    stage->setColor(0xffffff);
    rt::TextFormat f;
    f.size = 24;
    f.color = 0x000000;
    text->setDefaultTextFormat(f);
    text->setAutoSize(rt::TextFieldAutoSize::Left);
    text->setText("电影公司");
    stage->addChild(text);

    greyed->addChild(rect(0xff0000, 10, 60, 40, 40));
    greyed->addChild(rect(0x00ff00, 60, 60, 40, 40));
    greyed->setFilters({std::make_shared<rt::ColorMatrixFilter>(std::array<double, 20>{
        0.2225, 0.7169, 0.0606, 0, 0, 0.2225, 0.7169, 0.0606, 0, 0, 0.2225, 0.7169, 0.0606, 0, 0, 0, 0, 0, 1, 0})});
    stage->addChild(greyed);

    rt::GlowOptions glow;
    glow.color = 0xffff00;
    glow.blurX = glow.blurY = 6;
    glow.strength = 3;
    glowing->setFilters({std::make_shared<rt::GlowFilter>(glow)});
    stage->addChild(glowing);

    circle->graphics().beginFill(0);
    circle->graphics().drawCircle(250, 60, 30);
    stage->addChild(masked);
    stage->addChild(circle);
    masked->setMask(circle);

    veil->setAlpha(0.5);
    stage->addChild(veil);
  }
};

TEST(Renderer, DrawsTextFiltersMasksAndAlpha) {
  Scene s;
  ASSERT_TRUE(s.renderer.render(*s.stage));
  auto px = [&](int x, int y) { return s.renderer.pixel(x, y); };

  // Chinese glyphs leave dark pixels inside the text's box and none beyond it.
  int dark = 0;
  for (int y = 0; y < static_cast<int>(s.text->height()); ++y) {
    for (int x = 0; x < static_cast<int>(s.text->width()); ++x) dark += red(px(x, y)) < 80;
  }
  EXPECT_GT(dark, 100);
  EXPECT_GT(s.text->textWidth(), 4 * 20);  // four full-width glyphs, not boxes of a fallback
  EXPECT_EQ(rgb(px(static_cast<int>(s.text->width()) + 5, 10)), 0xffffffu);

  // Greyed: red becomes 0.2225 * 255, green 0.7169 * 255, on all three channels.
  EXPECT_EQ(rgb(px(30, 80)), 0x393939u);
  EXPECT_EQ(rgb(px(80, 80)), 0xb7b7b7u);

  // Glow: the box keeps its colour; just outside it turns yellow, far away stays white.
  EXPECT_EQ(rgb(px(150, 40)), 0x0000ffu);
  auto near = px(172, 40);
  EXPECT_GT(red(near), 200);
  EXPECT_GT(green(near), 200);
  EXPECT_LT(blue(near), 150);
  EXPECT_EQ(rgb(px(190, 40)), 0xffffffu);

  // Mask: green inside the circle only; the circle itself is not drawn.
  EXPECT_EQ(rgb(px(250, 60)), 0x00ff00u);
  EXPECT_EQ(rgb(px(205, 15)), 0xffffffu);

  // Half-transparent black over white.
  EXPECT_NEAR(red(px(50, 145)), 128, 1);
}

TEST(Renderer, UnchangedFramesAreSkippedAndMovedFilteredObjectsRedrawnInPlace) {
  Scene s;
  ASSERT_TRUE(s.renderer.render(*s.stage));
  EXPECT_FALSE(s.renderer.render(*s.stage));
  s.glowing->setY(80);
  ASSERT_TRUE(s.renderer.render(*s.stage));
  EXPECT_EQ(rgb(s.renderer.pixel(150, 40)), 0xffffffu);
  EXPECT_EQ(rgb(s.renderer.pixel(150, 100)), 0x0000ffu);
  // A change inside a filtered subtree reaches the cached image.
  std::static_pointer_cast<rt::Shape>(s.greyed->getChildAt(0))->setVisible(false);
  ASSERT_TRUE(s.renderer.render(*s.stage));
  EXPECT_EQ(rgb(s.renderer.pixel(30, 80)), 0xffffffu);
  EXPECT_EQ(rgb(s.renderer.pixel(80, 80)), 0xb7b7b7u);
}

TEST(Renderer, GlowVariants) {
  struct Case {
    const char* what;
    bool inner, knockout;
    std::uint32_t centre, edgeInside, outside;  // rgb at the box's centre, 1 px inside its edge, 2 px outside
  };
  const Case cases[] = {
      {"outer", false, false, 0x0000ff, 0x0000ff, 0xffff00},
      {"inner", true, false, 0x0000ff, 0xffff00, 0xffffff},
      {"outer knockout", false, true, 0xffffff, 0xffffff, 0xffff00},
  };
  for (const Case& c : cases) {
    auto stage = std::make_shared<rt::Stage>(100, 100);
    stage->setColor(0xffffff);
    auto box = rect(0x0000ff, 30, 30, 40, 40);
    rt::GlowOptions o;
    o.color = 0xffff00;
    o.blurX = o.blurY = 6;
    o.strength = 8;  // saturated, so the colours are exact
    o.inner = c.inner;
    o.knockout = c.knockout;
    box->setFilters({std::make_shared<rt::GlowFilter>(o)});
    stage->addChild(box);
    rt::Renderer r;
    r.render(*stage);
    EXPECT_EQ(rgb(r.pixel(50, 50)), c.centre) << c.what;
    EXPECT_EQ(rgb(r.pixel(30, 50)), c.edgeInside) << c.what;
    EXPECT_EQ(rgb(r.pixel(28, 50)), c.outside) << c.what;
  }
}

TEST(Renderer, WritesAPngOfTheFrame) {
  Scene s;
  s.renderer.render(*s.stage);
  auto path = std::filesystem::path(KX_BINARY_DIR) / "render-test.png";
  ASSERT_TRUE(s.renderer.writePng(path.string()));
  EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

}  // namespace
