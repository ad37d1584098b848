/*
 * Exercises a counted, restartable timer on top of an event loop and a manual clock: ticking,
 * completing, stopping, resuming and resetting. It also covers callbacks that replace, stop or
 * destroy the timer that is calling them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/core/Timer.h"

namespace {

TEST(Timer, CountedRunTicksThenCompletes) {
  rt::ManualClock clock;
  rt::EventLoop loop(clock);
  rt::Timer t(loop, 1000, 3);
  std::string log;
  t.onTimer = [&] { log += std::to_string(t.currentCount()); };
  t.onComplete = [&] { log += "!"; };
  EXPECT_FALSE(t.running());
  t.start();
  EXPECT_TRUE(t.running());
  // Ticks fall at 1000, 2000 and 3000, so one millisecond short of the third only two have been
  // logged.
  loop.advance(clock, 2999);
  EXPECT_EQ(log, "12");
  loop.advance(clock, 10'000);
  EXPECT_EQ(log, "123!");
  EXPECT_FALSE(t.running());
  t.start();  // finished: needs a reset first
  EXPECT_FALSE(t.running());
  t.reset();
  EXPECT_EQ(t.currentCount(), 0);
  t.start();
  loop.advance(clock, 1000);
  EXPECT_EQ(log, "123!1");
}

TEST(Timer, StopAndResumeKeepTheCount) {
  rt::ManualClock clock;
  rt::EventLoop loop(clock);
  rt::Timer t(loop, 100);
  int ticks = 0;
  t.onTimer = [&] { ++ticks; };
  t.start();
  loop.advance(clock, 250);
  t.stop();
  loop.advance(clock, 1000);
  EXPECT_EQ(ticks, 2);
  // Starting after a stop continues the count from 2, unlike reset, which puts it back to 0.
  t.start();
  loop.advance(clock, 100);
  EXPECT_EQ(t.currentCount(), 3);
}

TEST(Timer, CallbacksKeepTheirStateAndMayReplaceThemselves) {
  rt::ManualClock clock;
  rt::EventLoop loop(clock);
  rt::Timer counter(loop, 10, 4);
  std::string seen;
  counter.onTimer = [&, n = 0]() mutable { seen += std::to_string(++n); };
  counter.start();

  rt::Timer swapper(loop, 10, 3);
  std::string log;
  swapper.onTimer = [&] {
    log += "a";
    // The assignment replaces the callable that is running at this moment. The first tick logs a,
    // and the two left use the new callback, giving abb.
    swapper.onTimer = [&] { log += "b"; };
  };
  swapper.start();

  loop.advance(clock, 1000);
  EXPECT_EQ(seen, "1234");
  EXPECT_EQ(log, "abb");
}

TEST(Timer, CallbackMayStopOrDestroyItsTimer) {
  rt::ManualClock clock;
  rt::EventLoop loop(clock);
  rt::Timer stopper(loop, 10);
  stopper.onTimer = [&] {
    if (stopper.currentCount() == 2) stopper.stop();
  };
  stopper.start();

  auto doomed = std::make_unique<rt::Timer>(loop, 10, 1);
  bool completed = false;
  // The run has a single tick, so completion would come right after it; with the timer destroyed
  // inside that tick, onComplete must not be called.
  doomed->onTimer = [&] { doomed.reset(); };
  doomed->onComplete = [&] { completed = true; };
  doomed->start();

  loop.advance(clock, 1000);
  EXPECT_EQ(stopper.currentCount(), 2);
  EXPECT_FALSE(stopper.running());
  EXPECT_EQ(doomed, nullptr);
  EXPECT_FALSE(completed);
}

}  // namespace
