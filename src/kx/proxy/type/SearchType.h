#pragma once
// What a talent search found.

struct SearchType {
  static constexpr int RESULT_NOTHING = 0;
  static constexpr int RESULT_ITEM = 1;
  static constexpr int RESULT_5STAGE_ACTOR = 2;
  static constexpr int RESULT_EPIC_ACTOR = 3;
};
