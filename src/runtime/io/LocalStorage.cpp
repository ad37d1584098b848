/*
 * Holds the store as a map in memory and mirrors it to a JSON file. The constructor loads that
 * file through parse and fromJson, and from then on the getters read the map without touching the
 * disk. A change goes into the map first, and then save writes the whole store out again.
 */
#include "runtime/io/LocalStorage.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <system_error>

#include "runtime/core/Log.h"
#include "runtime/io/AtomicFile.h"
#include "runtime/io/Paths.h"

namespace rt {

namespace {

using nlohmann::json;

// Written by save and required by parse: after a change of this number, files with the old one are
// refused and set aside at load.
constexpr int kFormat = 1;

// The stored form keeps the type: {"format":1,"values":{"key":{"text":"x"}|{"int":3}|{"bool":true}}}.
json toJson(const Value& v) {
  // nlohmann reads the nested braces as an object with one member, the shape fromJson expects
  // back.
  if (v.isBool()) return json{{"bool", v.toBool()}};
  if (v.isNumber()) return json{{"int", v.toInt64()}};
  return json{{"text", v.toString()}};
}

bool fromJson(const json& j, Value& out) {
  // Exactly one member is allowed, so an entry cannot claim two types at once.
  if (!j.is_object() || j.size() != 1) return false;
  if (auto it = j.find("text"); it != j.end() && it->is_string())
    out = Value(it->get<std::string>());
  else if (auto i = j.find("int"); i != j.end() && i->is_number_integer())
    out = Value(i->get<std::int64_t>());
  else if (auto b = j.find("bool"); b != j.end() && b->is_boolean())
    out = Value(b->get<bool>());
  else
    return false;
  return true;
}

}  // namespace

std::filesystem::path LocalStorage::defaultPath() { return userDataDir() / "storage.json"; }

LocalStorage::LocalStorage(std::filesystem::path file) : file_(std::move(file)) { load(); }

std::optional<std::map<std::string, Value>> LocalStorage::parse(std::string_view text) {
  // With exceptions turned off, malformed text yields a discarded value instead of a throw.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  // Looked at before it is read, so that a file of another shape is refused, never thrown on.
  auto format = doc.find("format");
  auto items = doc.find("values");
  if (format == doc.end() || !format->is_number() || *format != kFormat || items == doc.end() || !items->is_object())
    return std::nullopt;
  std::map<std::string, Value> values;
  for (const auto& [key, item] : items->items()) {
    Value v;
    // One bad entry refuses the whole text, so the caller never gets a partly read store.
    if (!fromJson(item, v)) return std::nullopt;
    values.emplace(key, std::move(v));
  }
  return values;
}

void LocalStorage::load() {
  std::error_code ec;
  // A missing file is the normal first run: the map stays empty and nothing is logged.
  if (!std::filesystem::exists(file_, ec)) return;
  std::optional<std::string> text = readWholeFile(file_);
  // An unreadable file and one that parse refuses take the same path below.
  if (std::optional<std::map<std::string, Value>> values = text ? parse(*text) : std::nullopt) {
    values_ = std::move(*values);
    return;
  }
  // Kept for a maintainer to look at; the player goes on with an empty store.
  auto stamp = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  std::filesystem::path aside = file_;
  // Appends to the full name, so storage.json becomes storage.json.damaged- followed by the
  // seconds since the epoch.
  aside += ".damaged-" + std::to_string(stamp.count());
  std::filesystem::rename(file_, aside, ec);
  logLine("local storage: " + file_.string() + " is damaged; set aside as " + aside.string() +
          (ec ? " (rename failed: " + ec.message() + ")" : "") + "; starting empty");
}

// Rebuilds the document from the map each time; on failure it logs the reason and leaves the map
// as it is.
bool LocalStorage::save() {
  json values = json::object();
  for (const auto& [key, v] : values_) values[key] = toJson(v);
  json doc{{"format", kFormat}, {"values", values}};
  std::string error;
  // A bare file name has no parent path, so there is no directory to create.
  if (file_.has_parent_path() && !makePrivateDir(file_.parent_path())) {
    logLine("local storage: cannot create " + file_.parent_path().string());
    return false;
  }
  // Texts from outside (a server's name) need not be UTF-8; their bad bytes are stored as U+FFFD
  // rather than failing the whole store.
  if (!writeFileAtomically(file_, doc.dump(1, ' ', false, json::error_handler_t::replace), 0600, &error)) {
    logLine("local storage: " + error);
    return false;
  }
  return true;
}

bool LocalStorage::put(const std::string& key, Value v) {
  // Replaces an existing value whatever its type, so a key that held text can hold an integer
  // afterwards.
  values_[key] = std::move(v);
  return save();
}

std::string LocalStorage::getText(const std::string& key, const std::string& fallback) const {
  // find rather than operator[], which would insert an empty entry for an absent key and does not
  // work on a const map.
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second.toString();
}

std::int64_t LocalStorage::getInt(const std::string& key, std::int64_t fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second.toInt64();
}

bool LocalStorage::getBool(const std::string& key, bool fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second.toBool();
}

Value LocalStorage::get(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? Value() : it->second;
}

bool LocalStorage::setText(const std::string& key, const std::string& value) { return put(key, Value(value)); }

bool LocalStorage::setInt(const std::string& key, std::int64_t value) { return put(key, Value(value)); }

bool LocalStorage::setBool(const std::string& key, bool value) { return put(key, Value(value)); }

bool LocalStorage::remove(const std::string& key) {
  // Removing an absent key counts as success and skips the write, since the store has not changed.
  if (values_.erase(key) == 0) return true;
  return save();
}

}  // namespace rt
