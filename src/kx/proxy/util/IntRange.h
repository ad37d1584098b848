#pragma once
// Conversions to the 32-bit integers that records and screens use. Values outside the range
// saturate instead of wrapping (or, for a double, being undefined): a requirement too large to
// hold must stay too large, not turn small or negative.

#include <cmath>
#include <cstdint>
#include <limits>

namespace kxrange {

inline std::int32_t clampInt(std::int64_t v) {
  constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(v < lo ? lo : (v > hi ? hi : v));
}

// Cuts towards zero; NaN gives 0.
inline std::int32_t cutInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

}  // namespace kxrange
