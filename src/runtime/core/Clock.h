#pragma once
// Clocks in milliseconds. The client reads time only through a Clock, so tests swap in a
// ManualClock and advance it instead of waiting.

#include <cstdint>

namespace rt {

class Clock {
 public:
  virtual ~Clock() = default;
  // Monotonic time: never goes back; the origin is arbitrary.
  virtual std::int64_t monotonicMs() const = 0;
  // Wall time: milliseconds since the Unix epoch.
  virtual std::int64_t wallMs() const = 0;
};

class SystemClock final : public Clock {
 public:
  std::int64_t monotonicMs() const override;
  std::int64_t wallMs() const override;
  static SystemClock& instance();
};

// A clock that moves only when told. Wall time moves together with monotonic time.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(std::int64_t wallStartMs = 1'600'000'000'000) : wall_(wallStartMs) {}
  std::int64_t monotonicMs() const override { return mono_; }
  std::int64_t wallMs() const override { return wall_; }
  void advance(std::int64_t ms) {
    if (ms <= 0) return;
    mono_ += ms;
    wall_ += ms;
  }
  // Sets the wall clock alone, as a user changing the device's date would.
  void setWallMs(std::int64_t ms) { wall_ = ms; }

 private:
  std::int64_t mono_ = 0;
  std::int64_t wall_;
};

}  // namespace rt
