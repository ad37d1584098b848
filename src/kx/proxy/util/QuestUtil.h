#pragma once
// Quest rules over the player's quest list.

#include "kx/proxy/VOList.h"
#include "kx/proxy/vo/QuestVO.h"

class QuestUtil {
 public:
  // Quest ids of the tutorial guide, and the first id that takes no part in the automatic
  // quest screens.
  static constexpr int GUIDE_FIRST = 120100;
  static constexpr int GUIDE_LAST = 120109;
  static constexpr int SIDE_FIRST = 220101;

  // True while a tutorial quest is not yet submitted.
  static bool newGuide(const VOList<QuestVO>& quests);
  // The first quest, in list order, not yet submitted and below SIDE_FIRST; 0 when none.
  static int currentQuest(const VOList<QuestVO>& quests);
};
