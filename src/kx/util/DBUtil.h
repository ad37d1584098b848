#pragma once
// The static-data table store. The archive holds one entry per table, each a map from row id
// to row; the store keeps those maps as they were decoded and turns a table into typed records
// the first time it is asked for, so a run pays only for the tables its screens use. A damaged
// archive never stops the client: whatever can be read is kept, the rest reads as empty tables,
// and every fault goes to the log.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "kx/proxy/vo/ActorDB.h"
#include "kx/proxy/vo/ActorTalentDB.h"
#include "kx/proxy/vo/AskNeedDB.h"
#include "kx/proxy/vo/CityDB.h"
#include "kx/proxy/vo/ConfigDB.h"
#include "kx/proxy/vo/ConstellationDB.h"
#include "kx/proxy/vo/DialogueDB.h"
#include "kx/proxy/vo/DirectorDB.h"
#include "kx/proxy/vo/EventTypeDB.h"
#include "kx/proxy/vo/ExamplesDB.h"
#include "kx/proxy/vo/FilmSetDB.h"
#include "kx/proxy/vo/FilmThemeDB.h"
#include "kx/proxy/vo/FilmTypeDB.h"
#include "kx/proxy/vo/GamblingDB.h"
#include "kx/proxy/vo/HeadDB.h"
#include "kx/proxy/vo/ItemDB.h"
#include "kx/proxy/vo/ItemTypeDB.h"
#include "kx/proxy/vo/LevelParamDB.h"
#include "kx/proxy/vo/NewsDB.h"
#include "kx/proxy/vo/OriginDB.h"
#include "kx/proxy/vo/QuestDB.h"
#include "kx/proxy/vo/ScenaristDB.h"
#include "kx/proxy/vo/SearchDB.h"
#include "kx/proxy/vo/ShelfDB.h"
#include "kx/proxy/vo/StreetBuildingDB.h"
#include "kx/proxy/vo/StreetDB.h"
#include "kx/proxy/vo/TalentDB.h"
#include "kx/proxy/vo/WorkDB.h"
#include "kx/util/DBTable.h"
#include "runtime/core/Value.h"

class DBUtil {
 public:
  using Log = std::function<void(std::string_view)>;

  // One table: its name and how its raw rows become records.
  struct DBClass {
    std::unique_ptr<DBTable> (*convert)(std::string_view table, const rt::Value* raw, const Log& log);
  };

  // Opens an archive: unscrambles `bytes` in place, reads them as a ZIP archive and keeps the
  // decoded map of every entry named after a table; other entries are skipped. Faults go to
  // `log` (by default the client's log) and leave the tables concerned empty.
  static std::unique_ptr<DBUtil> init(std::span<std::uint8_t> bytes, Log log = {});
  // A store over tables already decoded (table name to row map); other names are skipped.
  static std::unique_ptr<DBUtil> fromRaw(std::map<std::string, rt::Value, std::less<>> tables, Log log = {});

  // The table of that name, built on first use and the same object afterwards; null for a
  // name that is no table.
  const DBTable* getDictionary(std::string_view table);

  const DBMap<ActorDB>& actor() { return typed<ActorDB>("actor"); }
  const DBMap<CityDB>& city() { return typed<CityDB>("city"); }
  const DBMap<ConfigDB>& config() { return typed<ConfigDB>("config"); }
  const DBMap<ConstellationDB>& constellation() { return typed<ConstellationDB>("constellation"); }
  const DBMap<DirectorDB>& director() { return typed<DirectorDB>("director"); }
  const DBMap<HeadDB>& head() { return typed<HeadDB>("head"); }
  const DBMap<OriginDB>& origin() { return typed<OriginDB>("origin"); }
  const DBMap<StreetDB>& street() { return typed<StreetDB>("street"); }
  const DBMap<StreetBuildingDB>& street_building() { return typed<StreetBuildingDB>("street_building"); }
  const DBMap<TalentDB>& talent() { return typed<TalentDB>("talent"); }
  const DBMap<EventTypeDB>& event_type() { return typed<EventTypeDB>("event_type"); }
  const DBMap<ShelfDB>& shelf() { return typed<ShelfDB>("shelf"); }
  const DBMap<WorkDB>& work() { return typed<WorkDB>("work"); }
  const DBMap<ItemDB>& item() { return typed<ItemDB>("item"); }
  const DBMap<FilmTypeDB>& film_type() { return typed<FilmTypeDB>("film_type"); }
  const DBMap<FilmThemeDB>& film_theme() { return typed<FilmThemeDB>("film_theme"); }
  const DBMap<FilmSetDB>& film_set() { return typed<FilmSetDB>("film_set"); }
  const DBMap<ItemTypeDB>& item_type() { return typed<ItemTypeDB>("item_type"); }
  const DBMap<ScenaristDB>& scenarist() { return typed<ScenaristDB>("scenarist"); }
  const DBMap<SearchDB>& search() { return typed<SearchDB>("search"); }
  const DBMap<QuestDB>& quest() { return typed<QuestDB>("quest"); }
  const DBMap<DialogueDB>& dialogue() { return typed<DialogueDB>("dialogue"); }
  const DBMap<NewsDB>& news() { return typed<NewsDB>("news"); }
  const DBMap<AskNeedDB>& ask_need() { return typed<AskNeedDB>("ask_need"); }
  const DBMap<ActorTalentDB>& actor_talent() { return typed<ActorTalentDB>("actor_talent"); }
  const DBMap<LevelParamDB>& level_param() { return typed<LevelParamDB>("level_param"); }
  const DBMap<ExamplesDB>& examples() { return typed<ExamplesDB>("examples"); }
  const DBMap<GamblingDB>& gambling() { return typed<GamblingDB>("gambling"); }
  // Names no table: always empty.
  const DBMap<StreetBuildingDB>& street_building_image() const;

  // The 28 tables by name with their record classes.
  static const std::map<std::string_view, DBClass>& DB();

  // How many tables have been turned into records so far.
  std::size_t conversions() const { return conversions_; }

 private:
  explicit DBUtil(Log log) : log_(std::move(log)) {}
  template <class T>
  const DBMap<T>& typed(std::string_view table) {
    static const DBMap<T> none;
    const DBMap<T>* rows = getDictionary(table)->template as<T>();
    return rows ? *rows : none;
  }
  void fault(const std::string& text) const;

  Log log_;
  std::map<std::string, rt::Value, std::less<>> raw_;
  std::map<std::string, std::unique_ptr<DBTable>, std::less<>> typed_;
  std::size_t conversions_ = 0;
};
