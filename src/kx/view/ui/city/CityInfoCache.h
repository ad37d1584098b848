#pragma once
// The map's figures of each city and street as the server last gave them, kept until the first
// local midnight (device clock) after they arrived: the figures change once a day at most.

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

class CityInfoCache {
 public:
  enum class Kind { City, Street };
  // A city and a street of the same number are different places.
  using Key = std::pair<Kind, int>;

  struct Entry {
    std::int32_t population = 0;
    double cpi = 0;
    std::int64_t timeMs = 0;  // device clock when stored
  };

  // The entry when it was stored before the first local midnight still to come at `nowMs`.
  std::optional<Entry> find(Key key, std::int64_t nowMs) const;
  void store(Key key, Entry entry) { entries_[key] = entry; }
  void clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }

 private:
  std::map<Key, Entry> entries_;
};
