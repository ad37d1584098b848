#pragma once
// Working state of a director.

struct DirectoryStatus {
  static constexpr int NORMAL = 1;
  static constexpr int WORK = 2;
};
