#pragma once
// The figures the search screens show, apart from the screens: the search time a scout's
// efficiency gives, the cost of a search type, the scout proposed, which ended searches the
// results list shows, the negotiation window and an actor's needs.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kx/proxy/VOList.h"
#include "kx/proxy/vo/SearchDB.h"
#include "kx/proxy/vo/SearchVO.h"
#include "kx/proxy/vo/SearcherVO.h"

class SearchRules {
 public:
  static constexpr std::int64_t WINDOW_SECONDS = std::int64_t{24} * 3600;
  static constexpr std::size_t LATEST = 20;
  static constexpr int FIVE_STAGE_FEE = 100000;

  // The shown search time in whole seconds: 30 minutes at efficiency 0, 20 at 100.
  static std::int64_t searchSeconds(int efficiency);
  // `need_money`, then `need_gold` when set, grouped by thousands; "0" for a free type.
  static std::string costText(const SearchDB& type);
  // The language key of the cost's label: money for the first three types, diamonds after.
  static const char* costLabelKey(int searchId);

  // The idle scout with the largest talent sum, the earliest of equals; null when none is idle.
  static std::shared_ptr<SearcherVO> defaultScout(const VOList<SearcherVO>& scouts, std::int64_t serverMs);

  // Sorts `searches` by end time, latest first, and gives those of the latest 20 that found
  // something and have ended by `nowSec`.
  static VOList<SearchVO> results(VOList<SearchVO>& searches, std::int64_t nowSec);
  // Seconds left to negotiate with the actor a search found; 0 or less once the window is past.
  static std::int64_t windowLeft(std::int64_t statusTime, std::int64_t nowSec);

  // The prestige an actor stage asks: 0 for stages 1 to 4, -1 for a stage the game has none for.
  static int prestigeNeed(int actorStage);
  // The pieces of an actor's `like` as item id and count; pieces without an id are dropped and
  // a count too large for 32 bits saturates.
  static std::vector<std::pair<int, int>> likes(std::string_view like);
  // A whole number at the start of `text`; digits past 32 bits saturate. False without digits.
  static bool readWhole(std::string_view text, int& out);
};
