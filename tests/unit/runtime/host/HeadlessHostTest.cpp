/*
 * Runs a display tree in a host without a window and checks when it draws, when its frame timer
 * runs, how injected input reaches the stage and how screenshots are written. A manual clock
 * drives the event loop, so a second of frames passes without waiting, and changes become drawings
 * only when the loop runs. The tests count presented frames and ENTER_FRAME calls or read pixels
 * back from the renderer.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "runtime/host/HeadlessHost.h"

namespace {

struct Fixture {
  // The order of the members matters: the loop is built on the clock and the host on the loop, and
  // they are destroyed in reverse.
  rt::ManualClock clock;
  rt::EventLoop loop{clock};
  rt::HeadlessHost host{loop, 200, 100};
};

TEST(HeadlessHost, DrawsOncePerChangeAndRunsFramesOnlyWhileSomethingListens) {
  Fixture f;
  // The first run draws the still empty stage once, which is the count the later checks build on.
  f.loop.runUntilIdle();
  EXPECT_EQ(f.host.presentedFrames(), 1);
  EXPECT_FALSE(f.host.framesRunning());
  f.loop.advance(f.clock, 1000);
  EXPECT_EQ(f.host.presentedFrames(), 1);  // idle: nothing drawn, no frame timer

  auto s = std::make_shared<rt::Sprite>();
  s->graphics().beginFill(0xff0000);
  s->graphics().drawRect(0, 0, 10, 10);
  f.host.stage().addChild(s);
  s->setX(5);
  f.loop.runUntilIdle();
  EXPECT_EQ(f.host.presentedFrames(), 2);  // several changes, one drawing

  int frames = 0;
  rt::ListenerId id = s->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) {
    ++frames;
    // Moving the sprite in each frame gives the host something new to draw while the timer runs.
    s->setX(s->x() + 1);
  });
  EXPECT_TRUE(f.host.framesRunning());
  f.loop.advance(f.clock, 1000);
  EXPECT_NEAR(frames, 30, 1);  // the stage's 30 frames a second
  s->removeEventListener(rt::Event::ENTER_FRAME, id);
  // Removing the last listener does not have to stop the timer at once, so the loop gets a little
  // more time before the check.
  f.loop.advance(f.clock, 100);
  EXPECT_FALSE(f.host.framesRunning());
  // One pixel right of the sprite's edge is inside its 10 wide square. Pixels read as alpha, red,
  // green and blue, so opaque red is 0xffff0000.
  EXPECT_EQ(f.host.renderer().pixel(static_cast<int>(s->x()) + 1, 1), 0xffff0000u);
}

TEST(HeadlessHost, InjectedInputReachesTheStage) {
  Fixture f;
  auto field = std::make_shared<rt::TextField>();
  field->setType(rt::TextFieldType::Input);
  field->setWidth(100);
  field->setHeight(30);
  f.host.stage().addChild(field);
  f.host.moveTo(10, 10);
  EXPECT_EQ(f.host.cursor(), rt::Cursor::IBeam);
  // The click gives the field the focus, and with it the host names it as the field that text goes
  // to.
  f.host.click(10, 10);
  EXPECT_EQ(f.host.textInputField(), field.get());
  f.host.type("12");
  // Composed text is not part of the field's text until it is typed.
  f.host.compose("ab", 2);
  EXPECT_EQ(field->text(), "12");
  f.host.type("字");
  EXPECT_EQ(field->text(), "12字");
  // The point is outside the 100 by 30 field, so the click takes the focus away and text input
  // ends.
  f.host.click(150, 80);
  EXPECT_EQ(f.host.textInputField(), nullptr);
}

TEST(HeadlessHost, WritesScreenshots) {
  Fixture f;
  f.host.stage().setColor(0x336699);
  auto path = std::filesystem::path(KX_BINARY_DIR) / "headless-test.png";
  // A picture left by an earlier run would make the existence check pass without any writing.
  std::filesystem::remove(path);
  ASSERT_TRUE(f.host.screenshot(path.string()));
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(f.host.renderer().pixel(0, 0), 0xff336699u);
  EXPECT_FALSE(f.host.screenshot("/nonexistent-dir/x.png"));
}

}  // namespace

namespace {

TEST(HeadlessHost, FollowsAChangedFrameRate) {
  Fixture f;
  auto s = std::make_shared<rt::Sprite>();
  int frames = 0;
  s->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { ++frames; });
  f.loop.advance(f.clock, 1000);
  EXPECT_NEAR(frames, 30, 1);
  // The rate changes while the frame timer is already running, and the new one must take effect
  // without adding the listener again. The count restarts so that it covers the second stretch
  // alone.
  f.host.stage().setFrameRate(60);
  frames = 0;
  f.loop.advance(f.clock, 1000);
  EXPECT_NEAR(frames, 60, 2);
}

}  // namespace
