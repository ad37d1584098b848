/*
 * Maps progress onto a chosen curve, with three shared helpers for the power curves and the sine
 * curves computed in place.
 */
#include "runtime/kit/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {

namespace {

double powIn(double t, int n) { return std::pow(t, n); }
// powIn turned half a circle: with n = 2, 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
double powOut(double t, int n) { return 1 - std::pow(1 - t, n); }
// Two half-size curves that meet at 0.5: with n = 2, 0.25 gives 0.125 and 0.75 gives 0.875.
double powInOut(double t, int n) { return t < 0.5 ? std::pow(2 * t, n) / 2 : 1 - std::pow(2 - 2 * t, n) / 2; }

}  // namespace

double ease(Ease curve, double t) {
  t = std::clamp(t, 0.0, 1.0);
  switch (curve) {
    case Ease::Linear:
      return t;
    case Ease::QuadIn:
      return powIn(t, 2);
    case Ease::QuadOut:
      return powOut(t, 2);
    case Ease::QuadInOut:
      return powInOut(t, 2);
    case Ease::CubicIn:
      return powIn(t, 3);
    case Ease::CubicOut:
      return powOut(t, 3);
    case Ease::CubicInOut:
      return powInOut(t, 3);
    case Ease::QuartIn:
      return powIn(t, 4);
    case Ease::QuartOut:
      return powOut(t, 4);
    case Ease::QuartInOut:
      return powInOut(t, 4);
    case Ease::SineIn:
      return 1 - std::cos(t * std::numbers::pi / 2);
    case Ease::SineOut:
      return std::sin(t * std::numbers::pi / 2);
    case Ease::SineInOut:
      return (1 - std::cos(t * std::numbers::pi)) / 2;
  }
  // Reached when curve holds no listed enumerator; progress then stays linear.
  return t;
}

}  // namespace rt
