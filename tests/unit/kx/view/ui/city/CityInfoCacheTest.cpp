// The map's figures stay for the rest of the local day they arrived on.

#include <gtest/gtest.h>

#include <ctime>

#include "kx/view/ui/city/CityInfoCache.h"

namespace {

using Kind = CityInfoCache::Kind;

// Epoch milliseconds of a local date and time.
std::int64_t local(int year, int month, int day, int hour, int minute, int second = 0) {
  // The fields start at zero, and tm counts years from 1900 and months from 0: 5 March 2026
  // becomes year 126, month 2, day 5.
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  // A negative value lets mktime work out whether daylight saving time applies on that date.
  t.tm_isdst = -1;
  // Widened before the multiplication, so the milliseconds are computed in 64 bits.
  return static_cast<std::int64_t>(std::mktime(&t)) * 1000;
}

TEST(CityInfoCache, AnEntryHoldsUntilTheFirstLocalMidnightAfterItArrived) {
  struct Case {
    const char* what;
    std::int64_t stored, asked;
    bool held;
  };
  // The calendar day decides, not the age: an entry almost 24 hours old still holds on its own
  // day, while one stored a second before midnight is gone at midnight.
  const Case cases[] = {
      {"same moment", local(2026, 3, 5, 10, 0), local(2026, 3, 5, 10, 0), true},
      {"late the same day", local(2026, 3, 5, 0, 0), local(2026, 3, 5, 23, 59, 59), true},
      {"at midnight", local(2026, 3, 5, 23, 59, 59), local(2026, 3, 6, 0, 0), false},
      {"stored at midnight, that day", local(2026, 3, 6, 0, 0), local(2026, 3, 6, 12, 0), true},
      {"days later", local(2026, 3, 5, 10, 0), local(2026, 3, 9, 9, 0), false},
      {"across a month's end", local(2026, 1, 31, 22, 0), local(2026, 2, 1, 1, 0), false},
  };
  // A fresh cache for each case, so no entry from an earlier one can answer.
  for (const Case& c : cases) {
    CityInfoCache cache;
    cache.store({Kind::City, 1}, {.population = 380000, .cpi = 2.9, .timeMs = c.stored});
    const auto entry = cache.find({Kind::City, 1}, c.asked);
    EXPECT_EQ(entry.has_value(), c.held) << c.what;
    if (entry) {
      EXPECT_EQ(entry->population, 380000) << c.what;
    }
  }
}

// The kind is part of the key, so a city's entry must not answer for a street with the same
// number.
TEST(CityInfoCache, CitiesAndStreetsOfOneNumberAreApartAndClearingDropsAll) {
  const std::int64_t now = local(2026, 3, 5, 10, 0);
  CityInfoCache cache;
  cache.store({Kind::City, 2}, {.population = 750000, .cpi = 2.2, .timeMs = now});
  EXPECT_FALSE(cache.find({Kind::Street, 2}, now));
  cache.store({Kind::Street, 2}, {.population = 90000, .cpi = 2.0, .timeMs = now});
  EXPECT_EQ(cache.find({Kind::City, 2}, now)->population, 750000);
  EXPECT_EQ(cache.find({Kind::Street, 2}, now)->population, 90000);

  // Storing under a key already in use replaces the earlier figures.
  cache.store({Kind::City, 2}, {.population = 760000, .cpi = 2.3, .timeMs = now});
  EXPECT_EQ(cache.find({Kind::City, 2}, now)->population, 760000);

  cache.clear();
  EXPECT_FALSE(cache.find({Kind::City, 2}, now));
  EXPECT_FALSE(cache.find({Kind::Street, 2}, now));
}

}  // namespace
