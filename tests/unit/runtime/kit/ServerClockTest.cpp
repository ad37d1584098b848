#include <gtest/gtest.h>

#include "runtime/kit/ServerClock.h"

TEST(ServerClock, AdvancesFromTheLastTimeGivenOnTheMonotonicClock) {
  rt::ManualClock clock(5'000'000);
  rt::ServerClock server(clock);
  EXPECT_FALSE(server.isSet());
  EXPECT_EQ(server.ms(), 5'000'000);  // the device's time until a reply sets it

  clock.advance(10);
  server.setSeconds(1'700'000'000.5);
  clock.advance(1500);
  EXPECT_EQ(server.ms(), 1'700'000'002'000.0);
  EXPECT_EQ(server.seconds(), 1'700'000'002.0);
  EXPECT_EQ(server.date().ms, 1'700'000'002'000.0);

  clock.setWallMs(0);  // the player changes the device's date: no effect
  EXPECT_EQ(server.ms(), 1'700'000'002'000.0);

  server.setSeconds(1'600'000'000);  // a later reply may move it back
  EXPECT_EQ(server.ms(), 1'600'000'000'000.0);
}
