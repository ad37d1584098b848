/*
 * Works out how far a shelf sale has run, which company leads among films of the same type and
 * theme with the player's share of their scores, and the count held in a text. The three
 * calculations share no state and take the time, slots and text from the caller.
 */
#include "kx/proxy/util/ShelfUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "kx/proxy/vo/CDListSellVO.h"

namespace {

constexpr int kMinutesPerDay = 1440;

bool sameKind(const CDListSellVO& a, const CDListSellVO& b) {
  return a.filmVO && b.filmVO && a.filmVO->film_type == b.filmVO->film_type &&
         a.filmVO->film_theme == b.filmVO->film_theme;
}

}  // namespace

ShelfUtil::Figures ShelfUtil::figures(std::int32_t quantity, std::int32_t speedPerDay, double eventTime,
                                      double nowSeconds) {
  const double r = eventTime - nowSeconds;
  const std::int64_t perMin = speedPerDay / kMinutesPerDay;
  // A started minute counts as a whole one: at 2880 a day, 2 a minute, 90 seconds left make 2
  // minutes and 4 unsold, so 96 of 100 are sold.
  const auto unsold = static_cast<std::int64_t>(std::ceil(r / 60)) * perMin;
  Figures f;
  f.sold = std::max<std::int64_t>(0, std::int64_t{quantity} - unsold);
  f.remaining = std::int64_t{quantity} - f.sold;
  // At the exact end a sale is due but not yet past.
  f.due = r <= 0;
  f.past = r < 0;
  return f;
}

// The leader is the earliest slot among equal scores, because the sort is stable. The share uses
// the player's highest-scored slot alone: scores 30 and 10 give the owner of the 30 "75%". It
// stays empty when the player has no slot of this kind.
ShelfUtil::Rank ShelfUtil::rank(const std::vector<const CDListSellVO*>& slots, const CDListSellVO& tapped,
                                std::int32_t ownPlayerId) {
  std::vector<const CDListSellVO*> rivals;
  for (const CDListSellVO* s : slots)
    if (s && sameKind(*s, tapped)) rivals.push_back(s);
  if (rivals.empty()) return {};
  std::int64_t total = 0;
  for (const CDListSellVO* s : rivals) total += s->filmVO->film_score;
  std::stable_sort(rivals.begin(), rivals.end(), [](const CDListSellVO* a, const CDListSellVO* b) {
    return a->filmVO->film_score > b->filmVO->film_score;
  });
  Rank out;
  out.company = rivals.front()->company_name;
  // A kind whose scores sum to 0 has no share to show.
  if (total == 0) return out;
  for (const CDListSellVO* s : rivals) {
    if (s->player_id != ownPlayerId) continue;
    const double percent = static_cast<double>(s->filmVO->film_score) / static_cast<double>(total) * 100;
    out.share = std::to_string(static_cast<std::int64_t>(std::floor(percent + 0.5))) + "%";
    break;
  }
  return out;
}

// Skips leading blanks, takes one sign and stops at the first character that is no digit: " 12x"
// gives 12, and a text without digits gives 0.
std::int32_t ShelfUtil::readCount(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  // One above the largest 32-bit value, so that the smallest negative can still be formed. Capping
  // at each digit keeps the 64-bit product from overflowing however long the text is.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t n = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) n = std::min(kLimit, n * 10 + (text[i] - '0'));
  if (negative) return static_cast<std::int32_t>(-n);
  return static_cast<std::int32_t>(std::min<std::int64_t>(n, std::numeric_limits<std::int32_t>::max()));
}
