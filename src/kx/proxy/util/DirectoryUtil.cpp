/*
 * Derives a director's working state, star count and proficiency from the record alone, plus the
 * server time for the state.
 */
#include "kx/proxy/util/DirectoryUtil.h"

#include "kx/proxy/type/DirectoryStatus.h"

int DirectoryUtil::getStatus(const DirectorVO& d, std::int64_t serverMs) {
  if (d.status == DirectoryStatus::NORMAL) return DirectoryStatus::NORMAL;
  // A director not marked idle and without an end time stays at work, whereas ActorUtil treats
  // that case as idle.
  if (d.status_time < 1) return DirectoryStatus::WORK;
  return std::int64_t{d.status_time} * 1000 > serverMs ? DirectoryStatus::WORK : DirectoryStatus::NORMAL;
}

// Rounds tenths up: 40 gives 4, 41 gives 5.
int DirectoryUtil::starOfTalent(int t) { return t / 10 + (t % 10 > 0 ? 1 : 0); }

int DirectoryUtil::getDirectoryProficiency(const DirectorVO& d) { return d.director_sn == 0 ? 0 : d.proficiency; }
