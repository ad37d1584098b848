#pragma once
// Whether a result message was read.

struct ResultStatus {
  static constexpr int NORMAL = 0;
  static constexpr int IS_RAED = 1;
};
