#pragma once
// Builders for the dynamic values that replies, records and tables are made of.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/core/Value.h"

namespace kxtest {

// A fixed present for rules that read the clock, in seconds and in milliseconds.
inline constexpr int kNowSec = 1'700'000'000;
inline constexpr std::int64_t kNowMs = std::int64_t{kNowSec} * 1000;

inline rt::Value obj(std::initializer_list<std::pair<std::string_view, rt::Value>> members) {
  rt::Value o = rt::Value::object();
  for (const auto& [k, v] : members) o.set(k, v);
  return o;
}

inline rt::Value list(std::vector<rt::Value> items) { return rt::Value::array(std::move(items)); }

// A game reply: errno 0 with the data, or the error number with a message.
inline rt::Value reply(rt::Value data, int errNo = 0) {
  return obj({{"errno", errNo}, {"errmsg", errNo ? "PHP:refused" : ""}, {"data", std::move(data)}, {"time", 0}});
}

template <class T>
std::shared_ptr<T> make(T record) {
  return std::make_shared<T>(std::move(record));
}

}  // namespace kxtest
