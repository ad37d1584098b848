/*
 * Turns the data word of a scenario step into the value a screen is given. screenData cuts the
 * word at its first colon and looks the prefix up in a fixed table of builders; the rest must be a
 * whole number, which the chosen builder reads as a row id, a list position or a number of
 * seconds. A word with no colon or an unknown prefix passes through as text, so a misspelt prefix
 * raises no error here. Once the prefix is known, a bad number or missing data throws DataError
 * with the whole word in its message.
 */
#include "ScreenData.h"

#include <charconv>
#include <functional>
#include <map>
#include <string_view>

#include "kx/proxy/UserProxy.h"
#include "kx/proxy/util/SalesUtil.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"

namespace scenario {

namespace {

using Builder = std::function<rt::Any(DBUtil*, const UserProxy*, std::int32_t id, const std::string& spec)>;

// The table is bound as a member pointer and the DBUtil arrives with each call, so the builders
// can be made before any tables are loaded.
template <class T>
Builder row(const DBMap<T>& (DBUtil::*table)()) {
  return [table](DBUtil* db, const UserProxy*, std::int32_t id, const std::string& spec) {
    if (!db) throw DataError(spec + ": the tables are not loaded yet");
    const DBMap<T>& rows = (db->*table)();
    auto it = rows.find(id);
    if (it == rows.end()) throw DataError(spec + ": no such row");
    return rt::Any::of(it->second);
  };
}

template <class T>
Builder record(VOList<T> UserProxy::*list) {
  // Here the member pointer names a data member, so the list is read from whichever model the call
  // passes.
  return [list](DBUtil*, const UserProxy* model, std::int32_t n, const std::string& spec) {
    if (!model) throw DataError(spec + ": no player model");
    const VOList<T>& records = model->*list;
    // The test for n < 1 comes first so that a negative n is never cast to an unsigned size. With
    // 3 records, n = 3 reads index 2, while 0 and 4 throw.
    if (n < 1 || static_cast<std::size_t>(n) > records.size())
      throw DataError(spec + ": the list has " + std::to_string(records.size()) + " records");
    return rt::Any(records[static_cast<std::size_t>(n) - 1]);
  };
}

// The ended showings and sales as the sales results' openers gather them, N seconds after the
// server clock.
rt::Any endedSales(DBUtil*, const UserProxy* model, std::int32_t seconds, const std::string& asked) {
  if (!model) throw DataError(asked + ": no player model");
  // The offset may be negative: `ended:-60` asks for what had ended a minute before the server
  // clock.
  return rt::Any::of(SalesUtil::ended(*model, AppUtil::severTime.seconds() + seconds));
}

const std::map<std::string, Builder, std::less<>>& builders() {
  // Built on the first call and kept. The std::less<> comparator lets find take a string_view
  // without making a string of the prefix.
  static const std::map<std::string, Builder, std::less<>> table = {
      {"actor", row(&DBUtil::actor)},
      {"ended", endedSales},
      {"city", row(&DBUtil::city)},
      {"config", row(&DBUtil::config)},
      {"constellation", row(&DBUtil::constellation)},
      {"director", row(&DBUtil::director)},
      {"head", row(&DBUtil::head)},
      {"origin", row(&DBUtil::origin)},
      {"street", row(&DBUtil::street)},
      {"street_building", row(&DBUtil::street_building)},
      {"talent", row(&DBUtil::talent)},
      {"event_type", row(&DBUtil::event_type)},
      {"shelf", row(&DBUtil::shelf)},
      {"work", row(&DBUtil::work)},
      {"item", row(&DBUtil::item)},
      {"film_type", row(&DBUtil::film_type)},
      {"film_theme", row(&DBUtil::film_theme)},
      {"film_set", row(&DBUtil::film_set)},
      {"item_type", row(&DBUtil::item_type)},
      {"scenarist", row(&DBUtil::scenarist)},
      {"search", row(&DBUtil::search)},
      {"quest", row(&DBUtil::quest)},
      {"dialogue", row(&DBUtil::dialogue)},
      {"news", row(&DBUtil::news)},
      {"ask_need", row(&DBUtil::ask_need)},
      {"actor_talent", row(&DBUtil::actor_talent)},
      {"level_param", row(&DBUtil::level_param)},
      {"examples", row(&DBUtil::examples)},
      {"gambling", row(&DBUtil::gambling)},
      {"actorList", record(&UserProxy::actorList)},
      {"directorList", record(&UserProxy::directorList)},
      {"scenaristList", record(&UserProxy::scenaristList)},
      {"searcherList", record(&UserProxy::searcherList)},
      {"filmList", record(&UserProxy::filmList)},
      {"filmProduceList", record(&UserProxy::filmProduceList)},
      {"searchList", record(&UserProxy::searchList)},
      {"itemList", record(&UserProxy::itemList)},
      {"workList", record(&UserProxy::workList)},
      {"playerSellList", record(&UserProxy::playerSellList)},
      {"questList", record(&UserProxy::questList)},
      {"newsList", record(&UserProxy::newsList)},
      {"playbroadcastList", record(&UserProxy::playbroadcastList)},
      {"resultList", record(&UserProxy::resultList)},
  };
  return table;
}

}  // namespace

rt::Any screenData(const std::string& spec, DBUtil* db, const UserProxy* model) {
  size_t colon = spec.find(':');
  if (colon == std::string::npos) return rt::Value(spec);
  auto it = builders().find(std::string_view(spec).substr(0, colon));
  // Text that merely contains a colon comes back whole, colon included.
  if (it == builders().end()) return rt::Value(spec);
  std::string_view id = std::string_view(spec).substr(colon + 1);
  std::int32_t n = 0;
  auto [p, ec] = std::from_chars(id.data(), id.data() + id.size(), n);
  // from_chars reports an overflowing number through ec and stops at the first character it can't
  // use, so p must have reached the end: `street:201` passes, `street:201x` and `street:` throw.
  if (id.empty() || ec != std::errc() || p != id.data() + id.size()) throw DataError(spec + ": the id is no number");
  return it->second(db, model, n, spec);
}

}  // namespace scenario
