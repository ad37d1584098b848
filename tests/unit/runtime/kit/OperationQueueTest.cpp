/*
 * Drives an operation queue with operations that log their start, so the log shows which ones ran
 * and in what order. An operation ends either when the test calls finishOk() or finishBad(), or
 * inside its own start(). The queue starts the next one once the current one has ended, whether it
 * succeeded or failed.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/kit/OperationQueue.h"

namespace {

// An operation that logs its start and is ended by the test (or at once when `sync`).
class Op : public rt::Operation {
 public:
  Op(std::string name, std::string* log, int sync = 0) : name_(std::move(name)), log_(log), sync_(sync) {}
  void finishOk() { done(); }
  void finishBad() { fail(); }

 protected:
  void start() override {
    *log_ += name_;
    // A positive sync_ succeeds inside start(), a negative one fails there, and 0 leaves the end
    // to the test.
    if (sync_ > 0) done();
    if (sync_ < 0) fail();
  }

 private:
  std::string name_;
  std::string* log_;
  int sync_;
};

TEST(OperationQueue, RunsOneAtATimeInOrderAndGoesOnAfterFailure) {
  rt::OperationQueue q;
  std::string log;
  auto a = std::make_shared<Op>("a", &log);
  auto b = std::make_shared<Op>("b", &log);
  auto c = std::make_shared<Op>("c", &log);
  q.add(a);
  q.add(b);
  q.add(c);
  EXPECT_EQ(log, "a");
  EXPECT_EQ(q.current(), a);
  EXPECT_EQ(q.waiting(), 2u);
  a->finishBad();
  EXPECT_EQ(a->state(), rt::Operation::State::Failed);
  EXPECT_EQ(log, "ab");
  a->finishOk();  // a second report is ignored
  EXPECT_EQ(a->state(), rt::Operation::State::Failed);
  EXPECT_EQ(log, "ab");
  b->finishOk();
  c->finishOk();
  EXPECT_EQ(log, "abc");
  EXPECT_TRUE(q.idle());
  EXPECT_EQ(c->state(), rt::Operation::State::Done);
}

TEST(OperationQueue, OperationsThatEndInsideStartRunInOrder) {
  rt::OperationQueue q;
  std::string log;
  auto slow = std::make_shared<Op>("s", &log);
  q.add(slow);
  // Even turns succeed and odd ones fail, all inside start(). The log then holds 1 + 1000 + 1 =
  // 1002 letters.
  for (int i = 0; i < 1000; ++i) q.add(std::make_shared<Op>(i % 2 ? "-" : "+", &log, i % 2 ? -1 : 1));
  auto last = std::make_shared<Op>("L", &log);
  q.add(last);
  EXPECT_EQ(log, "s");
  slow->finishOk();
  EXPECT_EQ(log.size(), 1002u);
  EXPECT_EQ(log.substr(0, 4), "s+-+");
  EXPECT_EQ(log.back(), 'L');
  EXPECT_EQ(q.current(), last);
}

TEST(OperationQueue, OperationEndingAfterItsQueueIsGoneEndsQuietly) {
  std::string log;
  auto a = std::make_shared<Op>("a", &log);
  {
    rt::OperationQueue q;
    q.add(a);
    q.add(std::make_shared<Op>("b", &log));
  }
  // The operation outlives its queue through the test's shared pointer. Its end still sets the
  // state, but "b" is not started.
  a->finishOk();
  EXPECT_EQ(log, "a");
  EXPECT_EQ(a->state(), rt::Operation::State::Done);
}

}  // namespace
