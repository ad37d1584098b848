/*
 * Works out the figures of the draw: its price, the free draws, the cell to stop on and the
 * countdown. Nothing here keeps state; each result comes from the arguments, the constants and,
 * for a talent book, the item table.
 */
#include "kx/view/ui/system/GambleRule.h"

#include <algorithm>
#include <cmath>

#include "kx/proxy/vo/ItemDB.h"
#include "runtime/kit/Format.h"

namespace GambleRule {

namespace {
constexpr int kTalentBook = 5;
}

int cost(int gamblingId) {
  switch (gamblingId) {
    case 1:
      return 50;
    case 2:
      return 100;
    case 3:
      return 150;
    default:
      return 0;
  }
}

int freeCount(int gamblingId, int gambleCon) {
  if (gamblingId != FREE_KIND) return 0;
  return std::max(0, FREE_DRAWS - gambleCon);
}

std::int64_t drawCost(int gamblingId, int draws, int free) {
  // Five draws with 3 free leave 2 paid, 100 diamonds for kind 1; two draws with 3 free are held
  // at 0 paid.
  const std::int64_t paid = std::max<std::int64_t>(0, std::int64_t{draws} - std::max(0, free));
  return paid * cost(gamblingId);
}

int wheelCode(int code, const DBMap<ItemDB>& items) {
  auto it = items.find(code);
  if (code > 0 && it != items.end() && it->second.item_type == kTalentBook) return -10 - it->second.param_2;
  return code;
}

int stopCell(const std::vector<ItemCount>& entries, int code, int quantity) {
  const std::size_t n = std::min<std::size_t>(entries.size(), CELLS);
  for (std::size_t i = 0; i < n; ++i)
    if (entries[i].item_id == code && entries[i].count == quantity) return static_cast<int>(i);
  return 0;
}

int cellOf(double target) {
  if (!std::isfinite(target)) return 0;
  const auto whole = static_cast<std::int64_t>(target);
  // The remainder of a negative number is negative, so CELLS is added and the remainder taken
  // again: -1 gives 15, and 83 gives 3.
  return static_cast<int>(((whole % CELLS) + CELLS) % CELLS);
}

std::int64_t secondsToMidnight(double serverMs, double deviceMs) {
  const double left = rt::nextLocalMidnight(deviceMs) - serverMs;
  if (!std::isfinite(left) || left <= 0) return 0;
  return static_cast<std::int64_t>(left / 1000);
}

}  // namespace GambleRule
