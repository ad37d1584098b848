#pragma once
// Quest rules over the player's quest list.

#include <string>

#include "kx/proxy/VOList.h"
#include "kx/proxy/util/TableRows.h"
#include "kx/proxy/vo/QuestDB.h"
#include "kx/proxy/vo/QuestVO.h"

class QuestUtil {
 public:
  // Quest ids of the tutorial guide, and the first id that takes no part in the automatic
  // quest screens.
  static constexpr int GUIDE_FIRST = 120100;
  static constexpr int GUIDE_LAST = 120109;
  static constexpr int SIDE_FIRST = 220101;

  // The quest's state text: a running quest whose progress equals its goal's need shows as
  // done; a quest without a row in table quest shows its own status.
  template <class Table>
  static std::string status(const QuestVO& quest, const Table& quests) {
    const QuestDB* row = tablerows::findKeyed(quests, &QuestDB::quest_id, quest.quest_id);
    return statusText(row && quest.status == 1 && row->condition_need == quest.condition_finish ? 2 : quest.status);
  }
  static std::string status(const QuestVO& quest);  // over the table store's quest table
  static std::string statusText(int status);

  // True while a tutorial quest is not yet submitted.
  static bool newGuide(const VOList<QuestVO>& quests);
  // The first quest, in list order, not yet submitted and below SIDE_FIRST; 0 when none.
  static int currentQuest(const VOList<QuestVO>& quests);
};
