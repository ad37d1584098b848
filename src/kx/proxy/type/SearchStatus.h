#pragma once
// State of a talent search: its result not yet taken, or ended.

struct SearchStatus {
  static constexpr int NORMAL = 0;
  static constexpr int ISEND = 1;
};
