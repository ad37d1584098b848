/*
 * Converts server milliseconds to a count of local calendar days since the opening, reads that
 * count as game months, and words the year and month through a language text. Every date text
 * takes this one path, so a change to the day count shifts them all. The news placeholder lookup
 * stands apart and only adds the table store's tables.
 */
#include "kx/proxy/util/NewsUtil.h"

#include <ctime>

#include "kx/proxy/util/ModelTables.h"
#include "kx/util/AppUtil.h"

namespace {

// Rounds down where plain division cuts towards zero, so moments before 1970 and months before
// 1980 fall into the right day and year.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Days since 1970-01-01 of a proleptic Gregorian date (leap years: by 4, not by 100, by 400).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // January and February count as the end of the year before, which puts the leap day last in the
  // shifted year. The final constant makes 1970-01-01 day 0.
  y -= m <= 2;
  const std::int64_t era = floorDiv(y, 400);
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Numbering the local date instead of dividing seconds makes the difference count midnights: 23:59
// to 00:01 is one day, and a day of 23 or 25 hours is still one. If the local time can't be had,
// the UTC day is used.
std::int64_t localDay(std::int64_t unixSec) {
  const auto t = static_cast<std::time_t>(unixSec);
  std::tm tm{};
  if (!localtime_r(&t, &tm)) return floorDiv(unixSec, 86400);
  return daysFromCivil(std::int64_t{tm.tm_year} + 1900, static_cast<unsigned>(tm.tm_mon + 1),
                       static_cast<unsigned>(tm.tm_mday));
}

}  // namespace

std::int64_t NewsUtil::daysBetween(std::int64_t fromSec, std::int64_t toSec) {
  return localDay(toSec) - localDay(fromSec);
}

int NewsUtil::getStartGameDay(std::int64_t serverMs) {
  const std::int64_t days = daysBetween(serverStart, floorDiv(serverMs, 1000)) + 1;
  return static_cast<int>(days > 2147483647 ? 2147483647 : (days < -2147483647 ? -2147483647 : days));
}

NewsUtil::GameDate NewsUtil::dateOfDay(std::int64_t n) {
  const std::int64_t index = n - 1;  // months since January 1980
  // Day 0 has index -1, which gives year -1 and month -1 + 12 + 1, December 1979.
  const std::int64_t years = floorDiv(index, 12);
  return GameDate{static_cast<int>(1980 + years), static_cast<int>(index - years * 12 + 1)};
}

NewsUtil::GameDate NewsUtil::getDate(std::int64_t serverMs, int monthsBack) {
  return dateOfDay(std::int64_t{getStartGameDay(serverMs)} - monthsBack);
}

std::string NewsUtil::monthText(int month) {
  std::string text = std::to_string(month);
  if (month >= 0 && month < 10) text.insert(text.begin(), '0');
  return text;
}

std::string NewsUtil::getTime(std::int64_t serverMs) { return getStartTime(0, serverMs); }

std::string NewsUtil::getStartTime(int monthsBack, std::int64_t serverMs) {
  const GameDate d = getDate(serverMs, monthsBack);
  return AppUtil::getLang("@ui.year_tip", {rt::Value(d.year), rt::Value(monthText(d.month))});
}

std::string NewsUtil::param(int kind, int value) {
  return param(kind, value, modeltables::table(&DBUtil::city), modeltables::table(&DBUtil::film_type));
}

std::string NewsUtil::getNewsType(int kind) { return AppUtil::getLang("@ui.news_type_" + std::to_string(kind)); }
