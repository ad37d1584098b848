#pragma once
// The game calendar, in which one real day is one game month from January 1980 on the
// server's opening day, and the texts of news items. Dates are calendar dates in the device's
// local time zone; `serverMs` is the server clock in milliseconds.

#include <cstdint>
#include <string>

#include "kx/proxy/util/ModelClock.h"
#include "kx/proxy/util/TableRows.h"
#include "kx/proxy/vo/CityDB.h"
#include "kx/proxy/vo/FilmTypeDB.h"

class NewsUtil {
 public:
  // The server's opening time in Unix seconds; 0 until the start-of-game reply sets it.
  static inline std::int64_t serverStart = 0;

  struct GameDate {
    int year = 1980;
    int month = 1;  // 1 to 12
    bool operator==(const GameDate&) const = default;
  };

  // Game day n: 1 on the opening day, counting calendar days.
  static int getStartGameDay(std::int64_t serverMs);
  static int getStartGameDay() { return getStartGameDay(ModelClock::serverMs()); }
  // Game month of day n: day 1 is January 1980, day 12 December 1980, day 13 January 1981;
  // days before the opening run back into 1979 and earlier.
  static GameDate dateOfDay(std::int64_t n);
  // The game date now, and `monthsBack` game months before now.
  static GameDate getDate(std::int64_t serverMs, int monthsBack = 0);
  // The month as two digits, "01" to "12".
  static std::string monthText(int month);

  // Calendar days from the local date of `fromSec` to that of `toSec` (Unix seconds).
  static std::int64_t daysBetween(std::int64_t fromSec, std::int64_t toSec);

  // The game date text now, and `monthsBack` game months before now.
  static std::string getTime(std::int64_t serverMs);
  static std::string getStartTime(int monthsBack, std::int64_t serverMs);
  static std::string getTime() { return getTime(ModelClock::serverMs()); }
  static std::string getStartTime(int monthsBack) { return getStartTime(monthsBack, ModelClock::serverMs()); }

  // The text for a news placeholder: kind 2 a city's name, kind 4 a film type's name; ""
  // otherwise or when no row matches.
  static constexpr int PARAM_CITY = 2;
  static constexpr int PARAM_FILM_TYPE = 4;
  template <class Cities, class FilmTypes>
  static std::string param(int kind, int value, const Cities& cities, const FilmTypes& filmTypes) {
    if (kind == PARAM_CITY) {
      const CityDB* row = tablerows::findKeyed(cities, &CityDB::city_id, value);
      return row ? row->city_name : std::string();
    }
    if (kind == PARAM_FILM_TYPE) {
      const FilmTypeDB* row = tablerows::findBy(filmTypes, &FilmTypeDB::film_type, value);
      return row ? row->type_name : std::string();
    }
    return {};
  }

  static std::string param(int kind, int value);  // over the table store's tables

  // Kind text of a news item.
  static std::string getNewsType(int kind);
};
