#pragma once
// Runs operations one at a time in the order they were added; the next starts as soon as
// the one before reports done or failed (a failure does not stop the queue). Remote calls
// of one connection go through one queue so they never overlap.

#include <cstddef>
#include <deque>
#include <memory>

#include "runtime/kit/Operation.h"

namespace rt {

class OperationQueue {
 public:
  OperationQueue();
  OperationQueue(const OperationQueue&) = delete;
  OperationQueue& operator=(const OperationQueue&) = delete;
  // A running operation that ends after the queue is gone ends quietly.
  ~OperationQueue();

  // Starts it at once when the queue is idle.
  void add(std::shared_ptr<Operation> op);
  // The running operation, or null.
  std::shared_ptr<Operation> current() const;
  // Waiting operations, not counting the running one.
  std::size_t waiting() const;
  bool idle() const { return current() == nullptr; }

 private:
  struct State;
  static void pump(const std::shared_ptr<State>& s);
  std::shared_ptr<State> state_;
};

}  // namespace rt
