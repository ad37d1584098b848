/*
 * Animates properties by calling their setters from one interval timer shared by all tweens. start
 * adds an entry and sets the timer if none runs; tick advances the entries that are due and stops
 * the timer once the map is empty.
 */
#include "runtime/kit/Tweens.h"

#include <algorithm>

namespace rt {

Tweens::Tweens(EventLoop& loop, std::int64_t frameMs) : loop_(loop), frameMs_(std::max<std::int64_t>(frameMs, 1)) {}

Tweens::~Tweens() {
  if (timer_) loop_.cancel(timer_);
}

TweenId Tweens::start(TweenSpec spec) {
  TweenId id = nextId_++;
  std::int64_t begin = loop_.now() + std::max<std::int64_t>(spec.delayMs, 0);
  tweens_.emplace(id, Tween{std::move(spec), begin, false, {}});
  if (!timer_) timer_ = loop_.setInterval(frameMs_, [this] { tick(); });
  return id;
}

bool Tweens::cancel(TweenId id) { return tweens_.erase(id) > 0; }

void Tweens::killTweensOf(const void* target) {
  std::erase_if(tweens_, [&](const auto& entry) { return entry.second.spec.target == target; });
}

void Tweens::tick() {
  const std::int64_t now = loop_.now();
  // A snapshot of ids, so a tween started by a callback waits for the next tick.
  std::vector<TweenId> ids;
  ids.reserve(tweens_.size());
  for (const auto& [id, t] : tweens_) ids.push_back(id);
  // Setters and completion callbacks may start or cancel tweens: look each one up again.
  for (TweenId id : ids) {
    auto it = tweens_.find(id);
    if (it == tweens_.end() || now < it->second.begin) continue;
    Tween& t = it->second;
    if (!t.started) {
      t.started = true;
      // Start values are read at the first due tick, so a delayed tween sets out from where the
      // property is by then.
      for (const TweenProp& p : t.spec.props) t.from.push_back(p.get ? p.get() : 0.0);
    }
    // A duration of zero or less completes at once and avoids dividing by zero.
    double progress = t.spec.durationMs <= 0 ? 1.0 : double(now - t.begin) / double(t.spec.durationMs);
    progress = std::min(progress, 1.0);
    const double eased = progress >= 1.0 ? 1.0 : ease(t.spec.ease, progress);
    // Copied: a setter may cancel this tween, which frees `t`.
    std::vector<TweenProp> props = t.spec.props;
    std::vector<double> from = t.from;
    // From 10 to 20 with QuadOut, a quarter of the way through gives 10 + 10 * 0.4375 = 14.375.
    for (std::size_t i = 0; i < props.size(); ++i)
      if (props[i].set) props[i].set(from[i] + (props[i].to - from[i]) * eased);
    if (progress < 1.0) continue;
    it = tweens_.find(id);
    if (it == tweens_.end()) continue;
    // Taken out and erased before the call, so the callback sees this tween as already gone.
    std::function<void()> done = std::move(it->second.spec.onComplete);
    tweens_.erase(it);
    if (done) done();
  }
  if (tweens_.empty() && timer_) {
    loop_.cancel(timer_);
    timer_ = 0;
  }
}

}  // namespace rt
