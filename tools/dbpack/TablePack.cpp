/*
 * Builds one scrambled zip from a directory of JSON tables. pack reads the files in name order,
 * and readTable checks each one and turns its column names and row lists into a map of row objects
 * keyed by id. Each table is then encoded as AMF3 and added as an entry, and the finished archive
 * is scrambled as a whole. The first bad source stops the run with its reason in error.
 */
#include "TablePack.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "kx/util/DBScramble.h"
#include "runtime/amf/Amf3.h"
#include "runtime/zip/ZipWriter.h"

namespace dbpack {
namespace {

using nlohmann::json;

// Only scalars fit in a cell; a nested list or object returns false and leaves out alone. The JSON
// spelling picks the type: 3 is stored as an integer, 3.0 as a double.
bool cell(const json& v, rt::Value& out) {
  if (v.is_string())
    out = rt::Value(v.get<std::string>());
  else if (v.is_boolean())
    out = rt::Value(v.get<bool>());
  else if (v.is_number_integer())
    out = rt::Value(v.get<std::int64_t>());
  else if (v.is_number_unsigned())
    out = rt::Value(static_cast<double>(v.get<std::uint64_t>()));
  else if (v.is_number_float())
    out = rt::Value(v.get<double>());
  else if (v.is_null())
    out = rt::Value::null();
  else
    return false;
  return true;
}

}  // namespace

bool readTable(const std::string& text, rt::Value& out, std::string& error) {
  // The last argument turns exceptions off, so malformed text comes back as a discarded value.
  const json doc = json::parse(text, nullptr, false);
  // The comma expression sets error first and then returns false; the checks below use the same
  // form.
  if (doc.is_discarded() || !doc.is_object()) return error = "not a JSON object", false;
  const json* columns = doc.contains("columns") ? &doc["columns"] : nullptr;
  const json* rows = doc.contains("rows") ? &doc["rows"] : nullptr;
  if (!columns || !columns->is_array() || columns->empty()) return error = "no \"columns\" list", false;
  if (!rows || !rows->is_array()) return error = "no \"rows\" list", false;
  std::vector<std::string> names;
  for (const json& c : *columns) {
    if (!c.is_string() || c.get<std::string>().empty()) return error = "a column name is not a text", false;
    if (std::find(names.begin(), names.end(), c.get<std::string>()) != names.end())
      return error = "column " + c.get<std::string>() + " twice", false;
    names.push_back(c.get<std::string>());
  }
  std::ptrdiff_t key = -1;  // without a key column rows are numbered from 1
  if (doc.contains("key")) {
    const json& k = doc["key"];
    // A key that is not a string gets the same end() as an unknown name, so one check refuses
    // both.
    const auto at = k.is_string() ? std::find(names.begin(), names.end(), k.get<std::string>()) : names.end();
    if (at == names.end()) return error = "the key is not one of the columns", false;
    key = at - names.begin();
  }
  // Replaced before the rows are checked, so after a failure out may hold the rows read so far.
  out = rt::Value::object();
  std::set<std::int64_t> ids;
  std::size_t n = 0;
  for (const json& r : *rows) {
    ++n;
    const std::string where = "row " + std::to_string(n);
    if (!r.is_array() || r.size() != names.size())
      return error = where + ": not a list of " + std::to_string(names.size()) + " values", false;
    std::int64_t id = static_cast<std::int64_t>(n);
    if (key >= 0) {
      const json& k = r[static_cast<std::size_t>(key)];
      if (!k.is_number_integer() || k.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
          k.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max())
        return error = where + ": the key is not a 32-bit integer", false;
      id = k.get<std::int64_t>();
    }
    if (!ids.insert(id).second) return error = where + ": id " + std::to_string(id) + " twice", false;
    rt::Value row = rt::Value::object();
    for (std::size_t i = 0; i < names.size(); ++i) {
      rt::Value v;
      if (!cell(r[i], v)) return error = where + ", column " + names[i] + ": not a number or text", false;
      row.set(names[i], std::move(v));
    }
    // The key column stays in the row as well: columns "id" and "hp" with key "id" turn [7, 50]
    // into "7" holding id 7 and hp 50. Without a key the first row would be "1".
    out.set(std::to_string(id), std::move(row));
  }
  return true;
}

bool pack(const std::filesystem::path& dir, std::vector<std::uint8_t>& out, std::string& error) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // If the directory can't be opened, the iterator starts at its end and the loop is skipped; ec
  // is looked at afterwards.
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  if (ec) return error = dir.string() + ": " + ec.message(), false;
  if (files.empty()) return error = dir.string() + ": no table sources", false;
  // Directory order is unspecified, so sorting keeps the entry order the same from run to run.
  std::sort(files.begin(), files.end());
  rt::ZipWriter zip;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) return error = file.string() + ": cannot be read", false;
    rt::Value table;
    if (!readTable(text.str(), table, error)) return error = file.filename().string() + ": " + error, false;
    const std::string encoded = rt::encodeAmf3(table);
    // The entry name drops the extension: "city.json" becomes "city".
    zip.add(file.stem().string(), std::vector<std::uint8_t>(encoded.begin(), encoded.end()));
  }
  if (!zip.finish(out, &error)) return false;
  // Works on the complete archive bytes, so it has to come after finish.
  dbscramble::apply(out);
  return true;
}

}  // namespace dbpack
