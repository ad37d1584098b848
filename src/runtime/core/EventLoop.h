#pragma once
// The one event loop. Every callback of the runtime runs from here, on the one thread: posted
// tasks, timers, and the work of sources such as the HTTP client and the window's input.
// When nothing is due the loop sleeps in its waiter (the host's event wait), so an idle
// client uses no CPU.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "runtime/core/Clock.h"

namespace rt {

using TimerId = std::uint64_t;

// Something the loop must give a turn to: it says how long the loop may sleep before it
// needs attention, and does its work in process().
class LoopSource {
 public:
  virtual ~LoopSource() = default;
  // Milliseconds the loop may wait before calling process() again; -1 for "until woken".
  virtual std::int64_t timeoutMs() = 0;
  virtual void process() = 0;
};

class EventLoop {
 public:
  using Task = std::function<void()>;
  // Blocks up to timeoutMs (-1: until input arrives). Hosts install one that waits on their
  // window events; without one the loop sleeps on the thread.
  using Waiter = std::function<void(std::int64_t timeoutMs)>;

  explicit EventLoop(Clock& clock = SystemClock::instance());
  EventLoop(const EventLoop&) = delete;
  EventLoop& operator=(const EventLoop&) = delete;

  Clock& clock() const { return clock_; }
  std::int64_t now() const { return clock_.monotonicMs(); }

  // Runs the task in a later turn, after the tasks posted before it.
  void post(Task task);

  // Timers fire in due order; timers due at the same time fire in the order they were set.
  // A repeating timer is due again `intervalMs` after its last due time (it does not drift,
  // and a late loop fires it once, not once per missed interval).
  TimerId setTimeout(std::int64_t delayMs, Task task);
  TimerId setInterval(std::int64_t intervalMs, Task task);
  // Safe from anywhere, including the timer's own callback. Returns whether it was active.
  bool cancel(TimerId id);
  bool isActive(TimerId id) const;

  void addSource(LoopSource* source);
  void removeSource(LoopSource* source);
  void setWaiter(Waiter waiter) { waiter_ = std::move(waiter); }
  // Called by hosts when input arrives from elsewhere; a no-op for the default waiter.
  void setWakeup(std::function<void()> wakeup) { wakeup_ = std::move(wakeup); }

  // One turn: sources, then due timers, then the tasks posted before the turn began.
  // With `wait`, first sleeps until something is due.
  void runOnce(bool wait);
  // Runs turns without waiting until no task is queued and no timer is due now.
  void runUntilIdle();
  // Manual clocks only: moves time forward in steps to each due timer, firing them in order,
  // until `ms` have passed. Also runs posted tasks at each step.
  void advance(ManualClock& clock, std::int64_t ms);

  // Runs until quit().
  void run();
  void quit();
  bool quitting() const { return quit_; }

  // Milliseconds until the next timer is due, 0 when tasks are queued, -1 when nothing is.
  std::int64_t nextDueMs() const;

 private:
  struct Timer {
    std::int64_t due;
    std::int64_t interval;  // 0: one shot
    std::uint64_t seq;
    // Shared, so that every tick of an interval runs the one callback: a callback that counts
    // its own ticks keeps its count, and one that cancels itself is kept alive to its end.
    std::shared_ptr<Task> task;
  };
  void fireDueTimers();
  void runTasks();
  std::int64_t waitTimeout();

  Clock& clock_;
  std::vector<Task> tasks_;
  std::map<TimerId, Timer> timers_;
  std::vector<LoopSource*> sources_;
  Waiter waiter_;
  std::function<void()> wakeup_;
  TimerId nextId_ = 1;
  std::uint64_t seq_ = 0;
  bool quit_ = false;
};

}  // namespace rt
