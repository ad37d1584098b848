/*
 * Drives a stage with bare pointer calls and checks which object it picks as the target, which
 * mouse events follow, which state a button shows and which cursor is reported. The tests build a
 * small display tree, call pointerMove, pointerDown and pointerUp in stage coordinates, and read
 * the results straight after each call, with no event loop in between. Expected targets follow
 * from the order in which children were added, their offsets and scale, and their visible, enabled
 * and mask settings.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/display/MouseEvent.h"
#include "runtime/display/Shape.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

namespace {

// The rectangle starts at the sprite's own origin and the offset goes into x and y, so the
// position counts in the parent's coordinates. Moving or scaling a parent therefore moves the area
// where the box can be hit.
std::shared_ptr<rt::Sprite> box(const std::string& name, double x, double y, double w, double h) {
  auto s = std::make_shared<rt::Sprite>();
  s->setName(name);
  s->graphics().beginFill(0xff0000);
  s->graphics().drawRect(0, 0, w, h);
  s->setX(x);
  s->setY(y);
  return s;
}

// Relies on targetAt answering the stage itself, not null, where no child is hit. The stage is
// told apart by address because it is given no name here.
std::string nameAt(rt::Stage& stage, double x, double y) {
  auto* t = stage.targetAt(x, y);
  return t == &stage ? "stage" : t->name();
}

// panel (0,0 200x200) holds low (10,10 100x100) and, above it, high (50,50 100x100);
// high holds a round shape at its centre.
struct Scene {
  std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(400, 400);
  std::shared_ptr<rt::Sprite> panel = box("panel", 0, 0, 200, 200);
  std::shared_ptr<rt::Sprite> low = box("low", 10, 10, 100, 100);
  std::shared_ptr<rt::Sprite> high = box("high", 50, 50, 100, 100);
  std::shared_ptr<rt::Shape> dot = std::make_shared<rt::Shape>();
  // The order of the addChild calls decides the stacking: high comes after low, so it wins where
  // they overlap, from 50 to 110 on both axes. The tests pick 60 for a point in both boxes and 20
  // for one in low alone.
  Scene() {
    stage->addChild(panel);
    panel->addChild(low);
    panel->addChild(high);
    dot->graphics().beginFill(0);
    // The centre is in high's coordinates, so the circle lies around 50 + 50 = 100 on both axes of
    // the stage. A hit there must still name high, as a shape takes no mouse events itself.
    dot->graphics().drawCircle(50, 50, 10);
    high->addChild(dot);
  }
};

TEST(Pointer, TargetsFollowPointerEnabling) {
  struct Case {
    const char* what;
    // A plain function pointer takes lambdas without captures only, so a setup can reach nothing
    // but the Scene it is handed.
    void (*setup)(Scene&);
    double x, y;
    const char* expected;
  };
  // In the scaled case stage x 290 becomes 290 / 2 = 145 inside the panel, which is within high
  // (50 to 150) and past low (10 to 110). Note also that a disabled high still covers low, so the
  // hit goes up to the panel, while an invisible high uncovers low.
  const Case cases[] = {
      {"topmost first", [](Scene&) {}, 60, 60, "high"},
      {"only the lower child there", [](Scene&) {}, 20, 20, "low"},
      {"the parent's own graphics", [](Scene&) {}, 180, 180, "panel"},
      {"nothing", [](Scene&) {}, 300, 300, "stage"},
      {"a shape belongs to its parent", [](Scene&) {}, 100, 100, "high"},
      {"invisible objects are skipped", [](Scene& s) { s.high->setVisible(false); }, 60, 60, "low"},
      {"a disabled object passes to its parent", [](Scene& s) { s.high->setMouseEnabled(false); }, 60, 60, "panel"},
      {"children off: the container takes it", [](Scene& s) { s.panel->setMouseChildren(false); }, 60, 60, "panel"},
      {"children and self off: nobody below the stage",
       [](Scene& s) {
         // Both switches are needed: with the children alone off, the panel itself would take the
         // hit, as the case before shows.
         s.panel->setMouseChildren(false);
         s.panel->setMouseEnabled(false);
       },
       60, 60, "stage"},
      {"scaled parent", [](Scene& s) { s.panel->setScaleX(2); }, 290, 60, "high"},
      {"a mask limits the hit area",
       [](Scene& s) {
         // The mask spans 0 to 55, so the point (60, 60) is outside it. That cuts high off there,
         // and it also keeps the mask's own rectangle from becoming the target.
         auto m = box("mask", 0, 0, 55, 55);
         s.stage->addChild(m);
         s.high->setMask(m);
       },
       60, 60, "low"},
  };
  for (const Case& c : cases) {
    // A fresh scene for each case keeps one setup from changing the next.
    Scene s;
    c.setup(s);
    EXPECT_EQ(nameAt(*s.stage, c.x, c.y), c.expected) << c.what;
  }
}

TEST(Pointer, ClickOverAndOutAreSynthesisedFromDownAndUp) {
  Scene s;
  std::string log;
  for (auto* o : {s.low.get(), s.high.get()}) {
    for (auto type : {rt::MouseEvent::CLICK, rt::MouseEvent::MOUSE_OVER, rt::MouseEvent::MOUSE_OUT,
                      rt::MouseEvent::ROLL_OVER, rt::MouseEvent::ROLL_OUT}) {
      o->addEventListener(type, [&log, o](rt::Event& e) {
        // Logs only what is aimed at the object itself and leaves out events that bubble up from a
        // child.
        if (e.currentTarget() == e.target()) log += o->name() + ":" + e.type() + " ";
      });
    }
  }
  s.stage->pointerMove(20, 20);
  s.stage->pointerDown(20, 20);
  s.stage->pointerUp(20, 20);
  EXPECT_EQ(log, "low:mouseOver low:rollOver low:click ");
  log.clear();
  // The pointer is already over low, so pressing logs nothing. The move then sends the out and
  // over events even though the button is held.
  s.stage->pointerDown(20, 20);
  s.stage->pointerMove(60, 60);
  s.stage->pointerUp(60, 60);  // released elsewhere: no click
  EXPECT_EQ(log, "low:mouseOut low:rollOut high:mouseOver high:rollOver ");
}

TEST(Pointer, ClickBubblesToTheParentWithTheLocalPoint) {
  Scene s;
  double lx = -1;
  std::string target;
  s.panel->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event& e) {
    auto& me = static_cast<rt::MouseEvent&>(e);
    lx = me.localX();
    target = static_cast<rt::DisplayObject*>(e.target())->name();
  });
  // The expected local x is 65 - 5 = 60, measured in the panel that listens. Measured in high, the
  // target, the same point would be 10.
  s.panel->setX(5);
  s.stage->pointerDown(65, 60);
  s.stage->pointerUp(65, 60);
  EXPECT_EQ(target, "high");
  EXPECT_DOUBLE_EQ(lx, 60);
}

TEST(Pointer, ButtonShowsItsStatesAndTheHandCursor) {
  auto stage = std::make_shared<rt::Stage>(200, 200);
  auto up = box("up", 0, 0, 50, 50), over = box("over", 0, 0, 50, 50), down = box("down", 0, 0, 50, 50);
  auto button = std::make_shared<rt::SimpleButton>(up, over, down, box("hit", 0, 0, 80, 80));
  stage->addChild(button);
  EXPECT_EQ(button->currentState(), up);
  stage->pointerMove(70, 70);  // inside the hit area only
  EXPECT_EQ(button->currentState(), over);
  EXPECT_EQ(stage->cursor(), rt::Cursor::Hand);
  // The press lands inside the hit area without a move first, and the down state must still show.
  stage->pointerDown(10, 10);
  EXPECT_EQ(button->currentState(), down);
  // Releasing over the button goes back to the over state, not up, because the pointer has not
  // left.
  stage->pointerUp(10, 10);
  EXPECT_EQ(button->currentState(), over);
  stage->pointerMove(150, 150);
  EXPECT_EQ(button->currentState(), up);
  EXPECT_EQ(stage->cursor(), rt::Cursor::Arrow);
}

TEST(Pointer, HandCursorForButtonModeSprites) {
  Scene s;
  s.low->setButtonMode(true);
  s.stage->pointerMove(20, 20);
  EXPECT_EQ(s.stage->cursor(), rt::Cursor::Hand);
  // The pointer does not move again here, so the cursor has to follow the changed property by
  // itself.
  s.low->setUseHandCursor(false);
  EXPECT_EQ(s.stage->cursor(), rt::Cursor::Arrow);
}

}  // namespace
