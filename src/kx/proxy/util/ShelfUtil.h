#pragma once
// Rules of the malls' vending machines computed on the client: a slot's live sold and remaining
// counts, the first-place company and the market share of a film's kind, and the placement
// dialog's typed quantity.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CDListSellVO;

class ShelfUtil {
 public:
  struct Figures {
    std::int64_t sold = 0;
    std::int64_t remaining = 0;
    bool due = false;   // the end has come (r <= 0): the shelf refreshes
    bool past = false;  // past its end (r < 0): the sale counts as ended
  };
  // A sale at `nowSeconds` (the server clock with its fraction); CDs sell by the whole minute
  // at sell_speed / 1440 a minute.
  static Figures figures(std::int32_t quantity, std::int32_t speedPerDay, double eventTime, double nowSeconds);

  struct Rank {
    std::string company;  // the first place's company name
    std::string share;    // "33%", or empty when the player has no film of the kind
  };
  // Among the filled slots of the whole list with the tapped film's type and theme. Null
  // entries are empty slots.
  static Rank rank(const std::vector<const CDListSellVO*>& slots, const CDListSellVO& tapped, std::int32_t ownPlayerId);

  // An optional sign followed by leading digits, as typed into the quantity field; saturated to
  // the 32-bit range. Text without leading digits gives 0.
  static std::int32_t readCount(std::string_view text);
};
