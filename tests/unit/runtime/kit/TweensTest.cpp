/*
 * Checks the easing curves as a table of points, then runs tweens on a manual clock, so that the
 * moment of each step is exact. A test starts a tween on a Thing, whose properties are read and
 * written through lambdas, and advances the event loop. The loop drives the steps and the
 * completion callbacks, and the test then looks at the values that were set.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/kit/Tweens.h"

namespace {

struct EaseCase {
  rt::Ease curve;
  double t;
  double expected;
};

class EaseTable : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, GivesTheCurveValue) {
  // The tolerance leaves room for rounding, for instance in the sine curve.
  EXPECT_NEAR(rt::ease(GetParam().curve, GetParam().t), GetParam().expected, 1e-12);
}

// In the first half CubicInOut is 4t³, so 0.25 gives 0.0625. Progress outside 0 to 1 is held to
// the ends: 1.5 gives 1 and -1 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseTable,
    testing::Values(EaseCase{rt::Ease::Linear, 0.3, 0.3}, EaseCase{rt::Ease::QuadIn, 0.5, 0.25},
                    EaseCase{rt::Ease::QuadOut, 0.5, 0.75}, EaseCase{rt::Ease::QuadInOut, 0.25, 0.125},
                    EaseCase{rt::Ease::QuadInOut, 0.75, 0.875}, EaseCase{rt::Ease::CubicIn, 0.5, 0.125},
                    EaseCase{rt::Ease::CubicOut, 0.5, 0.875}, EaseCase{rt::Ease::CubicInOut, 0.25, 0.0625},
                    EaseCase{rt::Ease::CubicInOut, 0.5, 0.5}, EaseCase{rt::Ease::CubicInOut, 0.75, 0.9375},
                    EaseCase{rt::Ease::CubicInOut, 0.0, 0.0}, EaseCase{rt::Ease::CubicInOut, 1.0, 1.0},
                    EaseCase{rt::Ease::SineInOut, 1.0, 1.0}, EaseCase{rt::Ease::CubicOut, 1.5, 1.0},
                    EaseCase{rt::Ease::QuadIn, -1.0, 0.0}));

// A view-like object with a property tweened through getter and setter.
struct Thing {
  double y = 100;
  double alpha = 1;
  // The lambdas hold this Thing's address, so it must outlive any tween that uses them and must
  // not be moved meanwhile.
  rt::TweenProp yTo(double to) {
    return {[this] { return y; }, [this](double v) { y = v; }, to};
  }
  rt::TweenProp alphaTo(double to) {
    return {[this] { return alpha; }, [this](double v) { alpha = v; }, to};
  }
};

class TweensTest : public testing::Test {
 protected:
  // The order matters: the loop is built on the clock and the tweens on the loop, and they are
  // destroyed in reverse.
  rt::ManualClock clock;
  rt::EventLoop loop{clock};
  rt::Tweens tweens{loop, 10};
};

TEST_F(TweensTest, DelayThenDurationWithCompletionAndStartValuesReadAtStart) {
  Thing t;
  int completed = 0;
  tweens.start(
      {.target = &t, .durationMs = 1000, .delayMs = 3000, .props = {t.yTo(50), t.alphaTo(0)}, .onComplete = [&] {
         ++completed;
       }});
  loop.advance(clock, 2000);
  EXPECT_EQ(t.y, 100);
  t.y = 200;  // changed during the delay: the tween starts from here
  loop.advance(clock, 1500);
  // 3500 ms have passed, 3000 of them delay, so the tween is halfway: 200 + (50 - 200) * 0.5 =
  // 125.
  EXPECT_DOUBLE_EQ(t.y, 125);
  EXPECT_DOUBLE_EQ(t.alpha, 0.5);
  EXPECT_EQ(completed, 0);
  loop.advance(clock, 500);
  EXPECT_EQ(t.y, 50);
  EXPECT_EQ(t.alpha, 0);
  EXPECT_EQ(completed, 1);
  loop.advance(clock, 5000);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(tweens.activeCount(), 0u);
  EXPECT_EQ(loop.nextDueMs(), -1);  // no timer left ticking when idle
}

TEST_F(TweensTest, EasedProgress) {
  Thing t;
  t.y = 0;
  tweens.start({.target = &t, .durationMs = 1000, .ease = rt::Ease::CubicInOut, .props = {t.yTo(100)}});
  loop.advance(clock, 250);
  // A quarter of the way gives 4 * 0.25³ = 0.0625 of 100. At 750 ms the mirrored half gives 1 -
  // 0.0625 = 0.9375.
  EXPECT_DOUBLE_EQ(t.y, 6.25);
  loop.advance(clock, 500);
  EXPECT_DOUBLE_EQ(t.y, 93.75);
}

TEST_F(TweensTest, OneMillisecondTweenCompletesOnTheNextFrameNotInsideStart) {
  Thing t;
  bool done = false;
  tweens.start({.target = &t, .durationMs = 1, .props = {t.alphaTo(0)}, .onComplete = [&] { done = true; }});
  EXPECT_FALSE(done);
  loop.advance(clock, 10);
  EXPECT_TRUE(done);
  EXPECT_EQ(t.alpha, 0);
}

TEST_F(TweensTest, CancelAndKillStopWithoutCompletion) {
  Thing a, b;
  std::string log;
  rt::TweenId ta =
      tweens.start({.target = &a, .durationMs = 100, .props = {a.yTo(0)}, .onComplete = [&] { log += "a"; }});
  tweens.start({.target = &b, .durationMs = 100, .props = {b.yTo(0)}, .onComplete = [&] { log += "b"; }});
  tweens.start({.target = &b, .durationMs = 100, .props = {b.alphaTo(0)}, .onComplete = [&] { log += "B"; }});
  loop.advance(clock, 50);
  EXPECT_TRUE(tweens.cancel(ta));
  // The id is no longer active, so a second cancel reports false.
  EXPECT_FALSE(tweens.cancel(ta));
  // Stops both tweens of b, the one on y and the one on alpha.
  tweens.killTweensOf(&b);
  loop.advance(clock, 100);
  EXPECT_EQ(log, "");
  EXPECT_DOUBLE_EQ(a.y, 50);  // stays where it was
  EXPECT_DOUBLE_EQ(b.y, 50);
}

TEST_F(TweensTest, CompletionMayStartTheNextTweenAndASetterMayCancelItsOwn) {
  Thing t;
  std::string log;
  tweens.start({.target = &t, .durationMs = 100, .props = {t.yTo(0)}, .onComplete = [&] {
                  log += "1";
                  tweens.start(
                      {.target = &t, .durationMs = 100, .props = {t.yTo(100)}, .onComplete = [&] { log += "2"; }});
                }});
  // Long enough for both 100 ms tweens, the second of which starts from the 0 that the first one
  // left.
  loop.advance(clock, 300);
  EXPECT_EQ(log, "12");
  EXPECT_EQ(t.y, 100);

  rt::TweenId self = 0;
  // The setter reads self by reference. It first runs on a later frame, when start() has returned
  // and self holds the id.
  self = tweens.start({.target = &t,
                       .durationMs = 100,
                       .props = {{[&] { return t.y; }, [&](double) { tweens.cancel(self); }, 0}},
                       .onComplete = [&] { log += "x"; }});
  loop.advance(clock, 300);
  EXPECT_EQ(log, "12");
  EXPECT_FALSE(tweens.isActive(self));
}

}  // namespace
