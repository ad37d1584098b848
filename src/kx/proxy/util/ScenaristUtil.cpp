/*
 * Works out the state at each call, so a scenarist turns idle without the record changing.
 */
#include "kx/proxy/util/ScenaristUtil.h"

#include "kx/proxy/type/ScenaristStatus.h"

int ScenaristUtil::getStatus(const ScenaristVO& s, std::int64_t serverMs) {
  if (s.status == ScenaristStatus::NORMAL) return ScenaristStatus::NORMAL;
  if (s.status_time < 1) return ScenaristStatus::WORK;
  // Widening comes before the multiplication to avoid 32-bit overflow.
  return std::int64_t{s.status_time} * 1000 > serverMs ? ScenaristStatus::WORK : ScenaristStatus::NORMAL;
}

int ScenaristUtil::getScenaristProficiency(const ScenaristVO& s) { return s.scenarist_sn == 0 ? 0 : s.proficiency; }
