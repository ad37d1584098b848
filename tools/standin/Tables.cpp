/*
 * Loads JSON tables from one folder at construction and answers lookups from memory afterwards.
 * readTable turns a file's column list and row arrays into an object keyed by row id, and the
 * constructor stores that object under the file name without its extension, which is the name
 * lookups must use. A missing table reads as a shared empty object and a missing row as a shared
 * null, so callers test the result instead of catching an error.
 */
#include "standin/Tables.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace standin {

namespace {

using Json = nlohmann::json;

void logLine(const std::string& s) { std::fprintf(stderr, "standin: %s\n", s.c_str()); }

// The fallbacks are function statics because table() and row() return references, which must
// outlive the call.
const Json& nullJson() {
  static const Json n;
  return n;
}

const Json& emptyObject() {
  static const Json o = Json::object();
  return o;
}

// Rows without a key column are numbered from 1 in file order, as the packer numbers them.
bool readTable(const std::string& text, Json& out, std::string& why) {
  // The third argument turns parse exceptions off: broken or empty text gives a discarded value,
  // which is no object and so ends as "not a table".
  Json j = Json::parse(text, nullptr, false);
  if (!j.is_object() || !j.contains("columns") || !j["columns"].is_array() || !j.contains("rows") ||
      !j["rows"].is_array()) {
    why = "not a table";
    return false;
  }
  const Json& columns = j["columns"];
  std::string key = j.value("key", "");
  out = Json::object();
  long long number = 0;
  for (const Json& r : j["rows"]) {
    ++number;
    if (!r.is_array() || r.size() != columns.size()) {
      why = "row " + std::to_string(number) + " does not match the columns";
      return false;
    }
    Json row = Json::object();
    for (std::size_t i = 0; i < columns.size(); ++i) row[columns[i].get<std::string>()] = r[i];
    long long id = number;
    if (!key.empty()) {
      if (!row.contains(key) || !row[key].is_number_integer()) {
        why = "row " + std::to_string(number) + " has no whole-number " + key;
        return false;
      }
      id = row[key].get<long long>();
    }
    // A repeated id replaces the earlier row. With key "id", the row [7, "x"] under columns id and
    // name is stored as "7"; without a key, the third row is "3".
    out[std::to_string(id)] = std::move(row);
  }
  return true;
}

}  // namespace

Tables::Tables(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    logLine("no table folder " + dir + "; serving without tables");
    return;
  }
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream buf;
    buf << in.rdbuf();
    Json rows;
    std::string why;
    if (!readTable(buf.str(), rows, why)) {
      logLine("table " + entry.path().string() + " skipped: " + why);
      continue;
    }
    tables_[entry.path().stem().string()] = std::move(rows);
  }
}

std::string Tables::defaultDir() { return KX_STANDIN_TABLES; }

const Json& Tables::table(const std::string& name) const {
  auto it = tables_.find(name);
  return it == tables_.end() ? emptyObject() : *it;
}

const Json& Tables::row(const std::string& name, long long id) const {
  const Json& t = table(name);
  auto it = t.find(std::to_string(id));
  return it == t.end() ? nullJson() : *it;
}

long long Tables::config(const std::string& code, long long fallback) const {
  for (const auto& [id, r] : table("config").items()) {
    if (r.value("config_code", "") != code) continue;
    const Json& v = r["config_value"];
    if (v.is_number_integer()) return v.get<long long>();
    // Numbers kept as text count too. stoll stops at the first non-digit, so "12h" gives 12; text
    // without a leading number, or one too large, gives the fallback.
    if (v.is_string()) {
      try {
        return std::stoll(v.get<std::string>());
      } catch (const std::exception&) {
        return fallback;
      }
    }
  }
  return fallback;
}

}  // namespace standin
