#pragma once
// The client's local key-value storage: texts, integers and booleans under text keys, kept in
// one JSON file in the user's data directory. Every change is written at once, atomically, so
// a crash never leaves a half-written store. A file that cannot be read as a store is set
// aside (renamed with ".damaged" and a time) with a log line, and the store starts empty.
//
// Reading a value of another type converts it loosely (text "12" as integer 12); an absent
// key gives the fallback.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Value.h"

namespace rt {

class LocalStorage {
 public:
  // The store file in userDataDir().
  static std::filesystem::path defaultPath();

  explicit LocalStorage(std::filesystem::path file = defaultPath());

  bool has(const std::string& key) const { return values_.count(key) > 0; }
  std::string getText(const std::string& key, const std::string& fallback = {}) const;
  std::int64_t getInt(const std::string& key, std::int64_t fallback = 0) const;
  bool getBool(const std::string& key, bool fallback = false) const;
  // The stored value as it is; undefined when absent.
  Value get(const std::string& key) const;

  // Each returns whether the store reached the disk; a failure is logged and the value is
  // still kept for this run.
  bool setText(const std::string& key, const std::string& value);
  bool setInt(const std::string& key, std::int64_t value);
  bool setBool(const std::string& key, bool value);
  bool remove(const std::string& key);

  const std::filesystem::path& file() const { return file_; }

  // The values of a store file's text; nothing when it is not a store.
  static std::optional<std::map<std::string, Value>> parse(std::string_view text);

 private:
  void load();
  bool save();
  bool put(const std::string& key, Value v);

  std::filesystem::path file_;
  std::map<std::string, Value> values_;
};

}  // namespace rt
