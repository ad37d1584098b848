#pragma once
// Working state of a talent scout.

struct SearcherStatus {
  static constexpr int NORMAL = 1;
  static constexpr int WORK = 2;
};
