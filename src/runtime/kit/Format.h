#pragma once
// Texts of numbers, durations and dates as the screens show them, and local-calendar helpers.

#include <cstdint>
#include <string>

namespace rt {

// Digits grouped by thousands with ",": 1234567 gives "1,234,567", -1234.5 gives "-1,234.5".
std::string groupDigits(double n);
// Hours, minutes and seconds, two digits each at least: 3725 gives "01:02:05"; none or
// negative gives "00:00:00"; hours past 99 keep all their digits.
std::string formatDuration(std::int64_t seconds);
// "YYYY-MM-DD" of a time in milliseconds since the epoch, in local time; "" for a time that is
// no date (not finite, or beyond 8.64e15 ms either side of the epoch).
std::string formatDate(double ms);
// "YYYY-MM-DD  HH:MM" (two blanks) of the same time, or "" as above.
std::string formatDateTime(double ms);
// The next local calendar day after `ms` at the given time of day, in epoch milliseconds.
// With no time of day this is the first local midnight after `ms`. A time that is no date has
// no next day: it comes back unchanged.
double nextLocalDay(double ms, int hour = 0, int minute = 0, int second = 0);
inline double nextLocalMidnight(double ms) { return nextLocalDay(ms); }

// `v` within [lo, hi]; NaN gives lo, and so does a range with hi below lo.
double clampValue(double v, double lo, double hi);

}  // namespace rt
