/*
 * Derives a scout's state from the stored status and end time, words it through a language key,
 * and compares two scouts by their total talent.
 */
#include "kx/proxy/util/SearcherUtil.h"

#include "kx/proxy/type/SearcherStatus.h"
#include "kx/util/AppUtil.h"

namespace {
std::int64_t talentSum(const SearcherVO& s) { return std::int64_t{s.talent1} + s.talent2 + s.talent3 + s.talent4; }
}  // namespace

int SearcherUtil::getStatus(const SearcherVO& s, std::int64_t serverMs) {
  if (s.status == SearcherStatus::NORMAL) return SearcherStatus::NORMAL;
  // At the exact end time the scout is already idle.
  return std::int64_t{s.status_time} * 1000 > serverMs ? SearcherStatus::WORK : SearcherStatus::NORMAL;
}

std::string SearcherUtil::getStatusName(const SearcherVO& s, std::int64_t serverMs) {
  return AppUtil::getLang("@ui.status_" + std::to_string(getStatus(s, serverMs)));
}

// The result refers to one of the arguments, so that pointer must outlive it; a temporary would
// leave it dangling. Two nulls give null.
const std::shared_ptr<SearcherVO>& SearcherUtil::top(const std::shared_ptr<SearcherVO>& a,
                                                     const std::shared_ptr<SearcherVO>& b) {
  if (!a) return b;
  if (!b) return a;
  return talentSum(*a) > talentSum(*b) ? a : b;
}

int SearcherUtil::getSearcherProficiency(const SearcherVO& s) { return s.searcher_sn == 0 ? 0 : s.proficiency; }
