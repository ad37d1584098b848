/*
 * Turns the table archive into typed records in two stages. init() unscrambles the bytes, opens
 * them as a ZIP archive and decodes each entry named after a table; fromRaw() keeps the resulting
 * row maps in raw_. getDictionary() later finds the table's converter in DB(), builds the records
 * on the first request and moves the table from raw_ to typed_. Faults are logged, and the table
 * concerned reads as empty instead of the load failing.
 */
#include "kx/util/DBUtil.h"

#include <charconv>
#include <vector>

#include "kx/util/AppUtil.h"
#include "kx/util/DBScramble.h"
#include "runtime/amf/Amf3.h"
#include "runtime/zip/ZipArchive.h"

namespace {

// A row id as the archive writes it: the decimal text of a 32-bit integer.
bool readRowId(std::string_view key, std::int32_t& id) {
  // from_chars takes a minus sign but no plus sign or leading space, and ptr must reach the end.
  // So "42", "0" and "-7" pass, while "", "007", "-0", "4x" and the overflowing "2147483648" fail.
  if (key.empty()) return false;
  const char* end = key.data() + key.size();
  const auto [ptr, ec] = std::from_chars(key.data(), end, id);
  return ec == std::errc() && ptr == end && (key.size() == 1 || key[0] != '0') && key != "-0";
}

// Builds the table for one record class. A null `raw` gives an empty table, not a null pointer, so
// callers can tell an empty table from an unknown name.
template <class T>
std::unique_ptr<DBTable> convert(std::string_view table, const rt::Value* raw, const DBUtil::Log& log) {
  auto out = std::make_unique<DBTableOf<T>>();
  if (!raw) return out;
  std::size_t skipped = 0;
  raw->forEach([&](const std::string& key, const rt::Value& row) {
    std::int32_t id = 0;
    if (!readRowId(key, id) || !row.isMap()) {
      ++skipped;
      return;
    }
    T record{};
    rt::copyFields(row, record);
    out->rows.insert_or_assign(id, std::move(record));
  });
  if (skipped > 0 && log)
    log("db: table " + std::string(table) + ": " + std::to_string(skipped) +
        " rows skipped (not a row under a numeric id)");
  return out;
}

// One entry's content: a single AMF3 value.
bool decodeEntry(const std::vector<std::uint8_t>& content, rt::Value& out, std::string& error) {
  rt::DecodeOptions options;
  options.allowCycles = false;  // rows never need them, and a cyclic graph would outlive the store
  rt::AmfResult<rt::Value> value =
      rt::decodeAmf3(std::string_view(reinterpret_cast<const char*>(content.data()), content.size()), options);
  if (!value) {
    error = value.error();
    return false;
  }
  out = std::move(*value);
  return true;
}

// Keeps just the address of convert<T>, so one map can list converters for different record
// classes under a single signature.
template <class T>
constexpr DBUtil::DBClass of() {
  return {&convert<T>};
}

}  // namespace

const std::map<std::string_view, DBUtil::DBClass>& DBUtil::DB() {
  static const std::map<std::string_view, DBClass> table{
      {"actor", of<ActorDB>()},
      {"city", of<CityDB>()},
      {"config", of<ConfigDB>()},
      {"constellation", of<ConstellationDB>()},
      {"director", of<DirectorDB>()},
      {"head", of<HeadDB>()},
      {"origin", of<OriginDB>()},
      {"street", of<StreetDB>()},
      {"street_building", of<StreetBuildingDB>()},
      {"talent", of<TalentDB>()},
      {"event_type", of<EventTypeDB>()},
      {"shelf", of<ShelfDB>()},
      {"work", of<WorkDB>()},
      {"item", of<ItemDB>()},
      {"film_type", of<FilmTypeDB>()},
      {"film_theme", of<FilmThemeDB>()},
      {"film_set", of<FilmSetDB>()},
      {"item_type", of<ItemTypeDB>()},
      {"scenarist", of<ScenaristDB>()},
      {"search", of<SearchDB>()},
      {"quest", of<QuestDB>()},
      {"dialogue", of<DialogueDB>()},
      {"news", of<NewsDB>()},
      {"ask_need", of<AskNeedDB>()},
      {"actor_talent", of<ActorTalentDB>()},
      {"level_param", of<LevelParamDB>()},
      {"examples", of<ExamplesDB>()},
      {"gambling", of<GamblingDB>()},
  };
  return table;
}

std::unique_ptr<DBUtil> DBUtil::fromRaw(std::map<std::string, rt::Value, std::less<>> tables, Log log) {
  std::unique_ptr<DBUtil> db(new DBUtil(log ? std::move(log) : Log(&AppUtil::log)));
  for (auto& entry : tables) {
    const std::string& name = entry.first;
    if (!DB().contains(name)) continue;
    if (!entry.second.isMap()) {
      db->fault("db: table " + name + " is not a map; it reads as empty");
      continue;
    }
    db->raw_.insert_or_assign(name, std::move(entry.second));
  }
  return db;
}

std::unique_ptr<DBUtil> DBUtil::init(std::span<std::uint8_t> bytes, Log log) {
  // Set here as well as in fromRaw(), because the faults below are logged before a store exists.
  if (!log) log = &AppUtil::log;
  std::map<std::string, rt::Value, std::less<>> tables;
  // Must come before open(), and it changes the caller's bytes: a second init() over the same
  // buffer would scramble them again.
  dbscramble::apply(bytes);
  std::string error;
  std::unique_ptr<rt::ZipArchive> zip = rt::ZipArchive::open(bytes, &error);
  if (!zip) {
    log("db: the table archive cannot be read (" + error + "); every table reads as empty");
    return fromRaw({}, std::move(log));
  }
  std::vector<std::uint8_t> content;
  for (std::size_t i = 0; i < zip->size(); ++i) {
    const std::string name = zip->name(i);
    // The first entry that decodes wins. A failed one leaves its name free, so a later entry of
    // the same name still gets its turn.
    if (!DB().contains(name) || tables.contains(name)) continue;
    if (!zip->read(i, content, &error)) {
      log("db: entry " + name + " cannot be read (" + error + "); it reads as empty");
      continue;
    }
    rt::Value value;
    if (!decodeEntry(content, value, error)) {
      log("db: entry " + name + " cannot be decoded (" + error + "); it reads as empty");
      continue;
    }
    tables.emplace(name, std::move(value));
  }
  return fromRaw(std::move(tables), std::move(log));
}

const DBTable* DBUtil::getDictionary(std::string_view table) {
  if (auto it = typed_.find(table); it != typed_.end()) return it->second.get();
  const auto cls = DB().find(table);
  // typed() in the header uses this result without a null test, so the names its accessors pass
  // must be keys of DB().
  if (cls == DB().end()) return nullptr;
  // A known table with no raw map is converted too: it becomes an empty table that is cached and
  // counted like the others.
  const auto raw = raw_.find(table);
  std::unique_ptr<DBTable> rows = cls->second.convert(table, raw == raw_.end() ? nullptr : &raw->second, log_);
  ++conversions_;
  if (raw != raw_.end()) raw_.erase(raw);  // converted once; the decoded rows are not needed again
  return typed_.emplace(std::string(table), std::move(rows)).first->second.get();
}

const DBMap<StreetBuildingDB>& DBUtil::street_building_image() const {
  static const DBMap<StreetBuildingDB> none;
  return none;
}

void DBUtil::fault(const std::string& text) const {
  if (log_) log_(text);
}
