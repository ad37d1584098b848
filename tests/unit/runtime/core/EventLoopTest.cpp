/*
 * Drives timers and posted tasks through an event loop whose time moves only when a test advances
 * a manual clock, so the results don't depend on real time. Callbacks append to a log or count
 * runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/core/EventLoop.h"

TEST(EventLoop, TimersFireInDueOrderOnManualClock) {
  rt::ManualClock clock;
  rt::EventLoop loop(clock);
  std::string log;
  loop.setTimeout(300, [&] { log += "c"; });
  loop.setTimeout(100, [&] { log += "a"; });
  loop.setTimeout(100, [&] { log += "b"; });
  loop.advance(clock, 99);
  EXPECT_EQ(log, "");
  loop.advance(clock, 1);
  EXPECT_EQ(log, "ab");
  loop.advance(clock, 500);
  EXPECT_EQ(log, "abc");
}

TEST(EventLoop, RepeatingTimerCanStopItselfInsideItsCallback) {
  rt::ManualClock clock;
  rt::EventLoop loop(clock);
  int ticks = 0;
  // Declared before the timer because the callback captures it by reference and reads it on a
  // tick, after the assignment.
  rt::TimerId id = 0;
  id = loop.setInterval(1000, [&] {
    if (++ticks == 3) {
      EXPECT_TRUE(loop.cancel(id));
    }
  });
  loop.advance(clock, 10'000);
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(loop.isActive(id));
}

TEST(EventLoop, PostedTasksRunLaterInOrder) {
  rt::ManualClock clock;
  rt::EventLoop loop(clock);
  std::string log;
  loop.post([&] {
    log += "1";
    loop.post([&] { log += "3"; });
  });
  loop.post([&] { log += "2"; });
  EXPECT_EQ(log, "");
  loop.runUntilIdle();
  EXPECT_EQ(log, "123");
  EXPECT_EQ(loop.nextDueMs(), -1);
}

TEST(EventLoop, RepeatingTimerRunsOneCallbackThatKeepsItsState) {
  rt::ManualClock clock;
  rt::EventLoop loop(clock);
  int runs = 0;
  rt::TimerId id = 0;
  // left lives inside the callback, so it reaches 0 only if each tick calls the same stored
  // callable; a fresh copy per tick would start at 3 again.
  id = loop.setInterval(10, [&, left = 3]() mutable {
    ++runs;
    if (--left == 0) loop.cancel(id);
  });
  loop.advance(clock, 1000);
  EXPECT_EQ(runs, 3);
  EXPECT_FALSE(loop.isActive(id));
}
