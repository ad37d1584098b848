#pragma once
// Working state of a scenarist.

struct ScenaristStatus {
  static constexpr int NORMAL = 1;
  static constexpr int WORK = 2;
};
