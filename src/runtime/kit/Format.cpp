#include "runtime/kit/Format.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "runtime/core/Value.h"

namespace rt {

namespace {

// A script date's range, some 275,000 years either side of 1970: a time from outside beyond it
// is no date, and would overflow the conversion to whole seconds.
constexpr double kMaxDateMs = 8.64e15;

bool localTime(double ms, std::tm& out) {
  if (!std::isfinite(ms) || std::abs(ms) > kMaxDateMs) return false;
  std::time_t t = static_cast<std::time_t>(std::floor(ms / 1000.0));
  return localtime_r(&t, &out) != nullptr;
}

}  // namespace

std::string groupDigits(double n) {
  std::string s = numberToString(n);
  if (!std::isfinite(n) || s.find('e') != std::string::npos) return s;
  std::size_t begin = s[0] == '-' ? 1 : 0;
  std::size_t end = s.find('.');
  if (end == std::string::npos) end = s.size();
  std::string out = s.substr(0, begin);
  for (std::size_t i = begin; i < end; ++i) {
    out += s[i];
    std::size_t left = end - i - 1;
    if (left > 0 && left % 3 == 0) out += ',';
  }
  return out + s.substr(end);
}

std::string formatDuration(std::int64_t seconds) {
  if (seconds < 0) seconds = 0;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return buf;
}

std::string formatDate(double ms) {
  std::tm tm{};
  if (!localTime(ms, tm)) return "";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
  return buf;
}

std::string formatDateTime(double ms) {
  std::tm tm{};
  if (!localTime(ms, tm)) return "";
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d  %02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                tm.tm_min);
  return buf;
}

double nextLocalDay(double ms, int hour, int minute, int second) {
  std::tm tm{};
  if (!localTime(ms, tm)) return ms;
  tm.tm_mday += 1;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = -1;  // let the zone decide, so a change to or from summer time lands right
  return double(std::mktime(&tm)) * 1000.0;
}

double clampValue(double v, double lo, double hi) {
  if (std::isnan(v) || hi < lo) return lo;
  return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace rt
