/*
 * Scans the quest list in its own order and stops at the first match. Entries must not be null, as
 * both scans dereference them.
 */
#include "kx/proxy/util/QuestUtil.h"

#include "kx/proxy/util/ModelTables.h"
#include "kx/util/AppUtil.h"

namespace {
// The scans test the stored status; a quest that status() shows as done may still be stored as 1.
constexpr int kSubmitted = 2;
}

std::string QuestUtil::status(const QuestVO& quest) { return status(quest, modeltables::table(&DBUtil::quest)); }

std::string QuestUtil::statusText(int status) { return AppUtil::getLang("@ui.tast_status_" + std::to_string(status)); }

bool QuestUtil::newGuide(const VOList<QuestVO>& quests) {
  for (const auto& q : quests)
    if (q->quest_id >= GUIDE_FIRST && q->quest_id <= GUIDE_LAST && q->status != kSubmitted) return true;
  return false;
}

int QuestUtil::currentQuest(const VOList<QuestVO>& quests) {
  for (const auto& q : quests)
    if (q->status != kSubmitted && q->quest_id < SIDE_FIRST) return q->quest_id;
  return 0;
}
