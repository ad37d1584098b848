/*
 * The search screens' calculations are kept here as static functions without state of their own.
 * Times are passed in by the caller, in milliseconds for the scout choice and in seconds for
 * results and the negotiation window. Most functions only read their arguments, but results() also
 * reorders the list it is given. The text readers tolerate malformed input: likes() splits the
 * pieces and leaves each number to readWhole(), which reports whether it found one.
 */
#include "kx/view/ui/seach/SearchRules.h"

#include <algorithm>
#include <limits>

#include "kx/proxy/type/SearchType.h"
#include "kx/proxy/type/SearcherStatus.h"
#include "kx/proxy/util/SearcherUtil.h"
#include "runtime/kit/Format.h"

namespace {

constexpr int kLastMoneyType = 3;

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

}  // namespace

std::int64_t SearchRules::searchSeconds(int efficiency) {
  // Efficiency 50 gives 25 minutes, or 1500 seconds. Above 100 the time keeps falling, and it
  // reaches 0 at 300.
  const double minutes = 20.0 + 10.0 * (1.0 - efficiency / 100.0);
  const double seconds = minutes * 60.0;
  if (!(seconds > 0)) return 0;
  return static_cast<std::int64_t>(std::min(seconds, 1e15));
}

std::string SearchRules::costText(const SearchDB& type) {
  std::int32_t cost = 0;
  if (type.need_money > 0) cost = type.need_money;
  if (type.need_gold > 0) cost = type.need_gold;
  return rt::groupDigits(cost);
}

const char* SearchRules::costLabelKey(int searchId) {
  // Every id outside 1 to 3 gets the second label, 0 and negative ids included.
  return searchId >= 1 && searchId <= kLastMoneyType ? "Money1" : "Money2";
}

std::shared_ptr<SearcherVO> SearchRules::defaultScout(const VOList<SearcherVO>& scouts, std::int64_t serverMs) {
  // Null until the first idle scout turns up, so SearcherUtil::top() is called with a null second
  // argument at that point.
  std::shared_ptr<SearcherVO> best;
  for (const auto& s : scouts)
    if (s && SearcherUtil::getStatus(*s, serverMs) == SearcherStatus::NORMAL) best = SearcherUtil::top(s, best);
  return best;
}

VOList<SearchVO> SearchRules::results(VOList<SearchVO>& searches, std::int64_t nowSec) {
  // Null entries count as the oldest possible time and sink to the end, which also keeps the
  // ordering consistent for the sort.
  std::stable_sort(searches.begin(), searches.end(), [](const auto& a, const auto& b) {
    const std::int64_t ta = a ? a->status_time : std::numeric_limits<std::int64_t>::min();
    const std::int64_t tb = b ? b->status_time : std::numeric_limits<std::int64_t>::min();
    return ta > tb;
  });
  VOList<SearchVO> out;
  // The cut comes before the filter, so searches that found nothing or still run use up places. If
  // 5 of the latest 20 found nothing, at most 15 are returned, and older ones do not move up.
  const std::size_t n = std::min(searches.size(), LATEST);
  for (std::size_t i = 0; i < n; ++i) {
    const auto& s = searches[i];
    if (s && s->result_type != SearchType::RESULT_NOTHING && s->status_time <= nowSec) out.push_back(s);
  }
  return out;
}

std::int64_t SearchRules::windowLeft(std::int64_t statusTime, std::int64_t nowSec) {
  // A search that ended 3600 seconds ago leaves 82800. An end time still ahead gives more than the
  // full window.
  return WINDOW_SECONDS - (nowSec - statusTime);
}

int SearchRules::prestigeNeed(int actorStage) {
  switch (actorStage) {
    case 1:
    case 2:
    case 3:
    case 4:
      return 0;
    case 5:
      return 200;
    case 6:
      return 2400;
    case 7:
      return 3600;
    case 8:
      return 4800;
    case 9:
      return 12000;
    default:
      return -1;
  }
}

bool SearchRules::readWhole(std::string_view text, int& out) {
  text = trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  std::int64_t n = 0;
  std::size_t digits = 0;
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  for (char c : text) {
    // Reading stops at the first character that is no digit, so "12ab" gives 12.
    if (c < '0' || c > '9') break;
    // Clamping at every digit keeps n far from 64-bit overflow however long the text is. The limit
    // is one above the largest int because the negative side reaches one further: "-2147483648" is
    // read exactly, while "9999999999" becomes 2147483647.
    n = std::min(kMax + 1, n * 10 + (c - '0'));
    ++digits;
  }
  // `out` is left untouched here, so likes() keeps its count of 0 when no number follows the
  // comma.
  if (digits == 0) return false;
  if (negative)
    out = static_cast<int>(-std::min(n, kMax + 1));
  else
    out = static_cast<int>(std::min(n, kMax));
  return true;
}

std::vector<std::pair<int, int>> SearchRules::likes(std::string_view like) {
  std::vector<std::pair<int, int>> out;
  while (!like.empty()) {
    const std::size_t end = like.find(';');
    const std::string_view piece = like.substr(0, end);
    // The rest is cut off before the piece is examined, so skipping a bad piece still moves on.
    // "5,2;;7" gives (5, 2), drops the empty piece, and gives (7, 0).
    like = end == std::string_view::npos ? std::string_view{} : like.substr(end + 1);
    const std::size_t comma = piece.find(',');
    int id = 0;
    if (!readWhole(piece.substr(0, comma), id)) continue;
    int count = 0;
    if (comma != std::string_view::npos) readWhole(piece.substr(comma + 1), count);
    out.emplace_back(id, count);
  }
  return out;
}
