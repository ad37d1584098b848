#include "kx/view/ui/store/StoreRules.h"

#include <algorithm>

namespace {

constexpr int kSold = 1;

bool space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::vector<ItemDB> StoreRules::shelf(const DBMap<ItemDB>& items, int type) {
  std::vector<ItemDB> out;
  for (const auto& [id, row] : items)
    if (row.is_goods == kSold && row.item_type == type && row.discount == 0) out.push_back(row);
  // The map runs by id, so a stable sort leaves equal orders by id.
  std::stable_sort(out.begin(), out.end(), [](const ItemDB& a, const ItemDB& b) { return a.order < b.order; });
  return out;
}

std::vector<ItemDB> StoreRules::offers(const DBMap<ItemDB>& items) {
  std::vector<ItemDB> out;
  for (const auto& [id, row] : items) {
    if (row.discount <= 0) continue;
    out.push_back(row);
    if (out.size() == OFFERS) break;
  }
  return out;
}

std::vector<ItemDB> StoreRules::search(const DBMap<ItemDB>& items, std::string_view text) {
  const std::string_view wanted = trimmed(text);
  std::vector<ItemDB> out;
  for (const auto& [id, row] : items)
    if (row.is_goods == kSold && row.item_name.find(wanted) != std::string::npos) out.push_back(row);
  return out;
}

std::int64_t StoreRules::count(std::string_view typed) {
  // The field takes three digits; the cap only keeps a longer text set by code in range.
  constexpr std::int64_t kCap = 1'000'000'000;
  std::int64_t n = 0;
  for (char c : typed) {
    if (c < '0' || c > '9') break;
    n = std::min(n * 10 + (c - '0'), kCap);
  }
  return n;
}
