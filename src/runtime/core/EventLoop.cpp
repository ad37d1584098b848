/*
 * Runs sources, due timers and queued tasks in turns, on whichever thread calls it. Timers live in
 * a map by id, and firing works from a list of ids collected beforehand, so callbacks can freely
 * change the map. The time until the next due timer decides how long a waiting turn sleeps, and
 * lets a manual clock jump straight from one timer to the next.
 */
#include "runtime/core/EventLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace rt {

EventLoop::EventLoop(Clock& clock) : clock_(clock) {}

void EventLoop::post(Task task) {
  tasks_.push_back(std::move(task));
  if (wakeup_) wakeup_();
}

TimerId EventLoop::setTimeout(std::int64_t delayMs, Task task) {
  TimerId id = nextId_++;
  timers_.emplace(
      id, Timer{now() + std::max<std::int64_t>(delayMs, 0), 0, seq_++, std::make_shared<Task>(std::move(task))});
  return id;
}

TimerId EventLoop::setInterval(std::int64_t intervalMs, Task task) {
  // At least 1, because an interval of 0 marks a one-shot timer.
  intervalMs = std::max<std::int64_t>(intervalMs, 1);
  TimerId id = nextId_++;
  timers_.emplace(id, Timer{now() + intervalMs, intervalMs, seq_++, std::make_shared<Task>(std::move(task))});
  return id;
}

bool EventLoop::cancel(TimerId id) { return timers_.erase(id) > 0; }

bool EventLoop::isActive(TimerId id) const { return timers_.count(id) > 0; }

void EventLoop::addSource(LoopSource* source) {
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void EventLoop::removeSource(LoopSource* source) {
  sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

std::int64_t EventLoop::nextDueMs() const {
  if (!tasks_.empty()) return 0;
  if (timers_.empty()) return -1;
  std::int64_t due = INT64_MAX;
  for (const auto& [id, t] : timers_) due = std::min(due, t.due);
  // An overdue timer gives 0, not a negative number, which would read as "nothing is due".
  return std::max<std::int64_t>(due - now(), 0);
}

void EventLoop::fireDueTimers() {
  // Collect first: callbacks may set or cancel timers.
  std::int64_t t = now();
  std::vector<std::pair<std::uint64_t, TimerId>> due;
  for (const auto& [id, timer] : timers_)
    if (timer.due <= t) due.emplace_back(timer.seq, id);
  // No callback has run yet, so every collected id is still in the map and at() cannot throw.
  std::sort(due.begin(), due.end(), [&](const auto& a, const auto& b) {
    const Timer& x = timers_.at(a.second);
    const Timer& y = timers_.at(b.second);
    return x.due != y.due ? x.due < y.due : x.seq < y.seq;
  });
  for (const auto& [seq, id] : due) {
    auto it = timers_.find(id);
    if (it == timers_.end()) continue;  // cancelled by an earlier callback
    // Holds the callback through its own call, even when the map entry is erased below or by the
    // callback.
    std::shared_ptr<Task> task = it->second.task;
    if (it->second.interval > 0) {
      Timer& timer = it->second;
      timer.due += timer.interval;
      // With interval 10 and due 100, a turn at 105 sets 110; a turn at 135 finds 110 already past
      // and sets 145.
      if (timer.due <= t) timer.due = t + timer.interval;  // late: skip the missed ticks
      // A fresh number puts the timer behind those already set for the same due time.
      timer.seq = seq_++;
    } else {
      // Erased before the call, so inside its own callback a one-shot timer is no longer active.
      timers_.erase(it);
    }
    (*task)();
  }
}

void EventLoop::runTasks() {
  std::vector<Task> batch;
  // Tasks posted while the batch runs land in the emptied queue and wait for the next turn, so a
  // task that reposts itself cannot hold up this one.
  batch.swap(tasks_);
  for (auto& task : batch) task();
}

std::int64_t EventLoop::waitTimeout() {
  std::int64_t timeout = nextDueMs();
  for (LoopSource* s : sources_) {
    std::int64_t st = s->timeoutMs();
    // A negative timeout means no limit, so it never wins over a real one: -1 and 50 give 50.
    if (st >= 0 && (timeout < 0 || st < timeout)) timeout = st;
  }
  return timeout;
}

void EventLoop::runOnce(bool wait) {
  if (wait) {
    std::int64_t timeout = waitTimeout();
    if (timeout != 0) {
      if (waiter_) {
        waiter_(timeout);
      } else if (timeout > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(timeout));
      } else {
        // Nothing will ever become due and nobody can wake us: avoid sleeping forever.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    }
  }
  // Iterates over a copy because process() may add or remove sources. The look-up skips one
  // removed earlier in this turn, which may no longer exist.
  auto sources = sources_;
  for (LoopSource* s : sources)
    if (std::find(sources_.begin(), sources_.end(), s) != sources_.end()) s->process();
  fireDueTimers();
  runTasks();
}

void EventLoop::runUntilIdle() {
  // The bound ends the loop even if tasks keep reposting themselves.
  for (int guard = 0; guard < 100000; ++guard) {
    runOnce(false);
    if (nextDueMs() != 0) return;
  }
}

void EventLoop::advance(ManualClock& clock, std::int64_t ms) {
  std::int64_t end = clock.monotonicMs() + std::max<std::int64_t>(ms, 0);
  runUntilIdle();
  while (true) {
    std::int64_t next = nextDueMs();
    // The clock must be the loop's own, or the due times would not come closer. With timers at 30
    // and 150 and 100 ms to pass, it steps to 30, stops here, and the last 70 are added below.
    if (next < 0 || clock.monotonicMs() + next > end) break;
    clock.advance(next);
    runUntilIdle();
  }
  clock.advance(end - clock.monotonicMs());
  runUntilIdle();
}

void EventLoop::run() {
  // Clears an earlier quit(), so the loop can be run again; only a quit() made after this point
  // ends it.
  quit_ = false;
  while (!quit_) runOnce(true);
}

void EventLoop::quit() {
  quit_ = true;
  // Lets a host sleeping in its waiter return, so that run() sees the flag.
  if (wakeup_) wakeup_();
}

}  // namespace rt
