/*
 * Drives queued operations through shared state that their finish callbacks hold weakly. pump
 * starts an operation, and its report clears the running slot and calls pump again for the next.
 */
#include "runtime/kit/OperationQueue.h"

namespace rt {

void Operation::finish(State s) {
  // Drops second reports, and reports made before the queue has started the operation.
  if (state_ != State::Running) return;
  state_ = s;
  // Moved to a local first, because the callback may release the last reference to this operation.
  if (auto f = std::move(onFinish_)) f();
}

struct OperationQueue::State {
  std::deque<std::shared_ptr<Operation>> waiting;
  std::shared_ptr<Operation> running;
  bool pumping = false;
};

OperationQueue::OperationQueue() : state_(std::make_shared<State>()) {}

OperationQueue::~OperationQueue() {
  if (state_->running) state_->running->onFinish_ = nullptr;
}

void OperationQueue::add(std::shared_ptr<Operation> op) {
  if (!op || op->state() != Operation::State::Waiting) return;
  state_->waiting.push_back(std::move(op));
  pump(state_);
}

std::shared_ptr<Operation> OperationQueue::current() const { return state_->running; }

std::size_t OperationQueue::waiting() const { return state_->waiting.size(); }

void OperationQueue::pump(const std::shared_ptr<State>& s) {
  // Iterative, so operations that end inside their own start() do not nest ever deeper.
  if (s->pumping) return;
  s->pumping = true;
  while (!s->running && !s->waiting.empty()) {
    std::shared_ptr<Operation> op = std::move(s->waiting.front());
    s->waiting.pop_front();
    s->running = op;
    std::weak_ptr<State> weak = s;
    // Captures a raw pointer, since a shared one stored in the operation itself would keep it
    // alive in a cycle.
    op->onFinish_ = [weak, raw = op.get()] {
      auto st = weak.lock();
      if (!st || st->running.get() != raw) return;
      std::shared_ptr<Operation> keep = std::move(st->running);  // alive until this returns
      st->running = nullptr;
      pump(st);
    };
    // Must come before start(), or finish would ignore an operation that reports from inside it.
    op->state_ = Operation::State::Running;
    op->start();
  }
  s->pumping = false;
}

}  // namespace rt
