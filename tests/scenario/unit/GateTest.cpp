/*
 * Tests how scenario::Gate holds work back and lets it through. add hands over a piece that is
 * ready to run, while open announces a call whose answer comes later through arrive. The tasks
 * append their names to `done`, so its order is the order they ran in. Work let through by add or
 * release is posted and needs a turn of the loop, but arrive runs the answer at once when the call
 * is not held.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "runner/Gate.h"

namespace {

class GateTest : public testing::Test {
 protected:
  rt::EventLoop::Task note(std::string what) {
    return [this, what = std::move(what)] { done.push_back(what); };
  }
  rt::ManualClock clock;
  // The order of these members matters: the loop is built on the clock and the gate on the loop.
  rt::EventLoop loop{clock};
  scenario::Gate gate{loop};
  std::vector<std::string> done;
};

TEST_F(GateTest, OpenGateChangesNothing) {
  // An open gate gives a null handle, which arrive accepts below and runs the reply directly.
  EXPECT_EQ(gate.open("Vr_player.get_player_info"), nullptr);
  gate.add("res/a.txt", note("a"));
  EXPECT_TRUE(done.empty());  // posted, not run inside the request
  loop.runUntilIdle();
  EXPECT_EQ(done, (std::vector<std::string>{"a"}));
  scenario::Gate::arrive(nullptr, note("reply"));
  EXPECT_EQ(done.back(), "reply");
}

TEST_F(GateTest, LetsOnePieceThroughByNameInOrderOfRequest) {
  gate.setHolding(true);
  gate.add("data/res/lang/cn/ui.txt?v=0", note("ui"));
  auto call = gate.open("Vr_player.get_player_info");
  gate.add("data/res/lang/cn/guide.txt?v=0", note("guide"));
  gate.add("data/res/lang/cn/ui.txt?v=1", note("ui again"));
  scenario::Gate::arrive(call, note("reply"));
  loop.runUntilIdle();
  EXPECT_TRUE(done.empty());
  EXPECT_EQ(gate.find(""), gate.find("ui.txt"));  // the oldest
  EXPECT_EQ(gate.find("nothing"), nullptr);

  // Part of a name is enough to find a piece.
  gate.release(gate.find("get_player"));
  EXPECT_TRUE(done.empty());  // its answer runs in a turn of the loop
  loop.runUntilIdle();
  // Two held pieces match "ui.txt". Releasing the first takes it out of the gate, so the same
  // search then finds the second.
  gate.release(gate.find("ui.txt"));
  gate.release(gate.find("ui.txt"));
  loop.runUntilIdle();
  EXPECT_EQ(done, (std::vector<std::string>{"reply", "ui", "ui again"}));
  EXPECT_EQ(gate.names(), (std::vector<std::string>{"data/res/lang/cn/guide.txt?v=0"}));
}

TEST_F(GateTest, APieceLetThroughBeforeItsAnswerRunsItOnArrival) {
  gate.setHolding(true);
  auto call = gate.open("Nemi_member.login");
  ASSERT_NE(call, nullptr);
  EXPECT_FALSE(call->ready);
  // Nothing can run yet; the release is remembered in the call until its answer arrives.
  gate.release(call);
  EXPECT_TRUE(done.empty());
  scenario::Gate::arrive(call, note("reply"));
  EXPECT_EQ(done, (std::vector<std::string>{"reply"}));
}

TEST_F(GateTest, ReleaseAllRunsEverythingInOrderAndStopsHolding) {
  gate.setHolding(true);
  gate.add("a", note("a"));
  // Opened between a and b but still unanswered, this call must not keep b from running.
  auto late = gate.open("late");
  gate.add("b", note("b"));
  gate.releaseAll();
  EXPECT_FALSE(gate.holding());
  EXPECT_TRUE(gate.names().empty());
  loop.runUntilIdle();
  scenario::Gate::arrive(late, note("late"));
  gate.add("c", note("c"));
  loop.runUntilIdle();
  EXPECT_EQ(done, (std::vector<std::string>{"a", "b", "late", "c"}));
}

// Setting holding off lets nothing through that is held already; clearing drops it, and an
// answer that arrives after does not run.
TEST_F(GateTest, PausingKeepsAndClearingDropsHeldWork) {
  gate.setHolding(true);
  gate.add("a", note("a"));
  auto call = gate.open("call");
  // From here new work passes, so b runs while a and the call stay held.
  gate.setHolding(false);
  gate.add("b", note("b"));
  loop.runUntilIdle();
  EXPECT_EQ(done, (std::vector<std::string>{"b"}));
  EXPECT_EQ(gate.names(), (std::vector<std::string>{"a", "call"}));
  gate.clear();
  // The test still has its handle after the clear, and arriving on it must leave `done` as it was.
  scenario::Gate::arrive(call, note("call"));
  loop.runUntilIdle();
  EXPECT_EQ(done, (std::vector<std::string>{"b"}));
  EXPECT_TRUE(gate.names().empty());
}

}  // namespace
