/*
 * Checks how position, scale and drawn content combine into bounds, and what setting a width does
 * to different kinds of objects. Bounds are asked for relative to a chosen object, and each
 * parent's transform on the way there applies.
 */
#include <gtest/gtest.h>

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace {

TEST(Bounds, InStageCoordinatesForHiddenAndScaledObjects) {
  auto stage = std::make_shared<rt::Stage>(1024, 768);
  auto outer = std::make_shared<rt::Sprite>();
  auto inner = std::make_shared<rt::Shape>();
  inner->graphics().beginFill(0);
  inner->graphics().drawRect(10, 20, 30, 40);
  outer->addChild(inner);
  stage->addChild(outer);
  outer->setX(100);
  outer->setY(50);
  outer->setScaleX(2);
  outer->setScaleY(0.5);
  inner->setVisible(false);
  outer->setVisible(false);
  // Worked out from the drawn rectangle: x is 100 + 10 * 2 = 120, y is 50 + 20 * 0.5 = 60, and the
  // size is 30 * 2 by 40 * 0.5. Being hidden changes nothing.
  EXPECT_EQ(inner->getBounds(stage.get()), (rt::Rect{120, 60, 60, 20}));
  EXPECT_EQ(outer->getBounds(stage.get()), (rt::Rect{120, 60, 60, 20}));
  EXPECT_EQ(inner->getBounds(inner.get()), (rt::Rect{10, 20, 30, 40}));
  EXPECT_EQ(inner->getBounds(outer.get()), (rt::Rect{10, 20, 30, 40}));
  EXPECT_DOUBLE_EQ(outer->width(), 60);
  EXPECT_DOUBLE_EQ(outer->height(), 20);
  auto p = inner->localToGlobal({10, 20});
  EXPECT_DOUBLE_EQ(p.x, 120);
  EXPECT_DOUBLE_EQ(p.y, 60);
}

TEST(Bounds, SettingWidthScalesButResizesTextBoxes) {
  auto s = std::make_shared<rt::Shape>();
  s->graphics().beginFill(0);
  s->graphics().drawRect(0, 0, 50, 10);
  // The drawing is 50 wide, so a width of 100 is reached with a scale of 2.
  s->setWidth(100);
  EXPECT_DOUBLE_EQ(s->scaleX(), 2);
  EXPECT_DOUBLE_EQ(s->width(), 100);

  auto t = std::make_shared<rt::TextField>();
  t->setWidth(300);
  EXPECT_DOUBLE_EQ(t->scaleX(), 1);
  EXPECT_DOUBLE_EQ(t->width(), 300);
}

TEST(Bounds, EmptyContainerSitsAtItsOrigin) {
  auto stage = std::make_shared<rt::Stage>(100, 100);
  auto s = std::make_shared<rt::Sprite>();
  s->setX(7);
  s->setY(9);
  stage->addChild(s);
  // With nothing to measure, the position still counts, so the result is not a rectangle at 0, 0.
  EXPECT_EQ(s->getBounds(stage.get()), (rt::Rect{7, 9, 0, 0}));
}

}  // namespace
