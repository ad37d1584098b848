#include "kx/proxy/util/QuestUtil.h"

namespace {
constexpr int kSubmitted = 2;
}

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
