#pragma once
// One step of an OperationQueue, such as a remote call: the queue calls start(); the
// operation later reports its end with done() or fail(). Only the first report counts.
// Reporting starts the next operation and may release this one when the queue held the last
// reference, so report as the last thing a handler does with the operation.

#include <functional>

namespace rt {

class Operation {
 public:
  enum class State { Waiting, Running, Done, Failed };

  virtual ~Operation() = default;
  State state() const { return state_; }
  bool finished() const { return state_ == State::Done || state_ == State::Failed; }

 protected:
  virtual void start() = 0;
  void done() { finish(State::Done); }
  void fail() { finish(State::Failed); }

 private:
  friend class OperationQueue;
  void finish(State s);

  State state_ = State::Waiting;
  std::function<void()> onFinish_;  // set by the queue
};

}  // namespace rt
