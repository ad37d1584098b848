/*
 * Answers the city and film calls: figures for cities, streets and buildings, CD sales on mall
 * machines, and film showings in cinemas. The handlers first call c.player(), then check the ids
 * against the static tables and throw CallError to refuse. Live listings join two sources, the
 * entries in world.common and the records in the players' own lists. New sales and showings are
 * written only to the player's lists, and the listings pick them up from there. settleCityWorld
 * clears ended entries out of world.common, and addCityCalls registers the handlers.
 */
#include "standin/CityCalls.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "standin/Limits.h"
#include "standin/Quests.h"
#include "standin/StateFile.h"
#include "standin/Updates.h"

namespace standin {

namespace {

using Json = nlohmann::json;

// These two are matched against street_building_type in the street_building table.
constexpr int kCinema = 1;
constexpr int kMall = 4;
constexpr std::size_t kSlotsPerShelf = 10;
// Sale speeds are per day but sales run in whole minutes, so this serves both as the divisor and
// as the lowest speed.
constexpr std::int64_t kMinutesPerDay = 1440;
// The street table counts people in units of ten thousand.
constexpr std::int64_t kPopulationUnit = 10000;

// Lenient on purpose of the callers: a missing key, a non-number or a j that isn't an object all
// read as 0, and a fraction is cut toward zero, so 2.9 gives 2.
std::int64_t num(const Json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number()) return 0;
  return it->is_number_integer() ? it->get<std::int64_t>() : static_cast<std::int64_t>(it->get<double>());
}

double real(const Json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<double>() : 0.0;
}

long long config(const World& world, const char* code, long long fallback) {
  return world.tables().config(code, fallback);
}

// Refuses an unknown id and a building of another type with the same message, so callers may use
// the returned row without further checks.
const Json& building(const World& world, std::int64_t id, int type, const char* refusal) {
  const Json& row = world.tables().row("street_building", id);
  if (!row.is_object() || num(row, "street_building_type") != type) throw CallError{1, refusal};
  return row;
}

const Json& streetOf(const World& world, const Json& buildingRow) {
  return world.tables().row("street", num(buildingRow, "street_id"));
}

// The world's entry of a mall or cinema; null when the world holds none for it.
Json* worldEntry(World& world, const char* part, std::int64_t id) {
  // Has to run before common is read. The lookup below adds a null member when the part is absent,
  // which the is_object test then turns into a null result. The returned pointer leads into
  // world.common, so writes through it change the world.
  world.ensureCommon();
  Json& all = world.common[part];
  if (!all.is_object()) return nullptr;
  auto it = all.find(std::to_string(id));
  return it != all.end() && it->is_object() ? &*it : nullptr;
}

// A level held by the world wins over the table's. The table's level is raised to at least 1, so a
// row without one counts as level 1.
int buildingLevel(World& world, const Json& row) {
  const std::int64_t id = num(row, "street_building_id");
  for (const char* part : {"malls", "cinemas"})
    if (const Json* e = worldEntry(world, part, id); e && e->contains("street_building_level"))
      return static_cast<int>(num(*e, "street_building_level"));
  return static_cast<int>(std::max<std::int64_t>(1, num(row, "street_building_level")));
}

// A level without a row or param gives 1.0, which leaves the products it enters unchanged.
double levelParam(const World& world, int level) {
  const Json& row = world.tables().row("level_param", level);
  return row.is_object() && row.contains("param") ? real(row, "param") : 1.0;
}

// The machines of a mall: the world's, or the shelf table's without sales.
Json machinesOf(World& world, std::int64_t mall) {
  // Returns a copy, so changing the result does not change the world.
  if (Json* e = worldEntry(world, "malls", mall); e && e->contains("machines")) return (*e)["machines"];
  Json machines = Json::array();
  std::vector<std::pair<std::int64_t, double>> shelves;
  // The table holds ct in hundredths: a base of 250 becomes 2.5.
  for (const auto& [k, r] : world.tables().table("shelf").items())
    if (num(r, "street_building_id") == mall) shelves.emplace_back(num(r, "shelf_id"), real(r, "base") / 100.0);
  // Orders the machines by shelf id, whatever order the table lists its rows in.
  std::sort(shelves.begin(), shelves.end());
  for (auto [shelf, ct] : shelves) machines.push_back({{"shelf_id", shelf}, {"ct", ct}, {"sales", Json::array()}});
  return machines;
}

// Throws for a shelf the mall doesn't have, which is also how liveSales refuses an unknown
// machine.
Json machineOf(World& world, std::int64_t mall, std::int64_t shelf) {
  for (Json& m : machinesOf(world, mall))
    if (num(m, "shelf_id") == shelf) return m;
  throw CallError{1, "PHP:没有这台贩卖机"};
}

Json filmFields(const Json& film, bool withScreenplay) {
  Json f = {{"film_name", film.value("film_name", "")},
            {"film_type", num(film, "film_type")},
            {"film_theme", num(film, "film_theme")},
            {"film_score", num(film, "film_score")}};
  if (withScreenplay) f["screenplay_score"] = num(film, "screenplay_score");
  return f;
}

Json playerFilm(Player& p, std::int64_t filmSn) {
  for (const Json& f : p.list("film_list"))
    if (num(f, "film_sn") == filmSn) return f;
  // An empty object and not null, because filmFields calls value(), which throws on anything but
  // an object. The film then shows an empty name and zeros.
  return Json::object();
}

std::string companyOf(const Player& p) { return p.record.get("company_name").toString(); }

// A shelf slot as the client reads it: the sale's fields, the company and the film.
Json slotOf(const Json& sale, const std::string& company, const Json& film) {
  // Sales placed through sellFilm carry no goods_sn, so for them the film's serial stands in.
  Json s = {{"sell_sn", num(sale, "sell_sn")},
            {"player_id", num(sale, "player_id")},
            {"goods_sn", sale.contains("goods_sn") ? num(sale, "goods_sn") : num(sale, "film_sn")},
            {"film_sn", num(sale, "film_sn")},
            {"street_building_id", num(sale, "street_building_id")},
            {"shelf_id", num(sale, "shelf_id")},
            {"sell_quantity", num(sale, "sell_quantity")},
            {"sell_speed", num(sale, "sell_speed")},
            {"event_time", num(sale, "event_time")},
            {"company_name", company},
            {"film", filmFields(film, false)}};
  return s;
}

bool bySerial(const Json& a, const Json& b, const char* key) { return num(a, key) < num(b, key); }

// The unended sales on one machine, rivals' and every player's, in the order they were placed.
Json liveSales(World& world, std::int64_t mall, std::int64_t shelf) {
  const std::int64_t now = world.now();
  Json out = Json::array();
  // Sales in the world carry their own company name and film, while those of players have both
  // looked up in the player's current record.
  for (const Json& s : machineOf(world, mall, shelf).value("sales", Json::array()))
    if (num(s, "event_time") > now)
      out.push_back(slotOf(s, s.value("company_name", ""), s.value("film", Json::object())));
  for (const auto& [id, cp] : world.players()) {
    Player& p = *world.playerById(id);
    for (const Json& s : p.list("film_sell"))
      if (num(s, "street_building_id") == mall && num(s, "shelf_id") == shelf && num(s, "event_time") > now)
        out.push_back(slotOf(s, companyOf(p), playerFilm(p, num(s, "film_sn"))));
  }
  // Merges the two sources by serial; on equal serials the stable sort keeps the world's entry
  // first.
  std::stable_sort(out.begin(), out.end(), [](const Json& a, const Json& b) { return bySerial(a, b, "sell_sn"); });
  return out;
}

Json showingOf(const Json& showing, const std::string& company, const Json& film) {
  return {{"broadcast_sn", num(showing, "broadcast_sn")},
          {"player_id", num(showing, "player_id")},
          {"film_sn", num(showing, "film_sn")},
          {"street_building_id", num(showing, "street_building_id")},
          {"gain", num(showing, "gain")},
          {"event_time", num(showing, "event_time")},
          {"company_name", company},
          {"film", filmFields(film, true)}};
}

// The unended showings of a cinema, rivals' and every player's, in the order they were placed.
Json liveShowings(World& world, std::int64_t cinema) {
  const std::int64_t now = world.now();
  Json out = Json::array();
  // A cinema without a world entry is no error here; it just adds no showings of its own.
  if (const Json* e = worldEntry(world, "cinemas", cinema))
    for (const Json& s : e->value("showings", Json::array()))
      if (num(s, "event_time") > now)
        out.push_back(showingOf(s, s.value("company_name", ""), s.value("film", Json::object())));
  for (const auto& [id, cp] : world.players()) {
    Player& p = *world.playerById(id);
    for (const Json& s : p.list("film_broadcast"))
      if (num(s, "street_building_id") == cinema && num(s, "event_time") > now) {
        Json film = playerFilm(p, num(s, "film_sn"));
        // Prefers the film as it is now in the player's list, and falls back on the copy saved in
        // the showing when the film is no longer there.
        out.push_back(showingOf(s, companyOf(p), film.empty() ? s.value("film", Json::object()) : film));
      }
  }
  std::stable_sort(out.begin(), out.end(), [](const Json& a, const Json& b) { return bySerial(a, b, "broadcast_sn"); });
  return out;
}

// The end of a new showing: the first moment from now on at which one of the cinema's screens
// is free for a whole showing, given the showings already running or booked.
std::int64_t showingEnd(const Json& showings, std::int64_t now, std::int64_t length, std::int64_t screens) {
  // The number of overlapping showings can fall only when one ends, so now and the end times are
  // the only starts worth trying. With length 3600, two screens, now 0 and showings ending at 1000
  // and 2000, both overlap a start at 0. At 1000 only one does, so the result is 4600.
  std::vector<std::int64_t> starts{now};
  for (const Json& s : showings) starts.push_back(std::max(now, num(s, "event_time")));
  std::sort(starts.begin(), starts.end());
  for (std::int64_t t : starts) {
    std::int64_t overlapping = 0;
    for (const Json& s : showings) {
      const std::int64_t end = num(s, "event_time");
      // Compares whole intervals and so counts booked showings that have yet to begin. The start
      // is worked out as end - length, which takes every showing to last equally long.
      overlapping += end > t && end - length < t + length ? 1 : 0;
    }
    if (overlapping < screens) return t + length;
  }
  // Reached only when screens is below 1: at the latest end nothing overlaps, so a single screen
  // would already be enough.
  return starts.back() + length;
}

rt::Value figures(std::int64_t population, double cpi) {
  rt::Value r = rt::Value::object();
  r.set("population", population);
  r.set("cpi", cpi);
  return r;
}

rt::Value cityInfo(Call& c) {
  c.player();  // signed in, with the world settled
  const std::int64_t id = c.arg(0).toInt64();
  if (!c.world.tables().row("city", id).is_object()) throw CallError{1, "PHP:没有这座城市"};
  // A city holds the people of its streets; its price index weighs each street by its people.
  std::int64_t people = 0;
  double weighted = 0, plain = 0;
  int streets = 0;
  for (const auto& [k, s] : c.world.tables().table("street").items()) {
    if (num(s, "city_id") != id) continue;
    people += num(s, "population");
    weighted += static_cast<double>(num(s, "population")) * real(s, "cpi");
    plain += real(s, "cpi");
    ++streets;
  }
  // Streets with 3 and 1 units of people and indexes 1.0 and 2.0 give (3 + 2) / 4 = 1.25. A city
  // without people falls back on the plain mean of its streets, and one without streets on 0, so
  // nothing is divided by zero.
  double cpi = people > 0 ? weighted / static_cast<double>(people) : (streets > 0 ? plain / streets : 0.0);
  // The index is rounded to two decimals here; streetInfo passes on the table's own figure.
  return figures(people * kPopulationUnit, std::round(cpi * 100) / 100);
}

rt::Value streetInfo(Call& c) {
  c.player();  // signed in, with the world settled
  const Json& s = c.world.tables().row("street", c.arg(0).toInt64());
  if (!s.is_object()) throw CallError{1, "PHP:没有这条街道"};
  return figures(num(s, "population") * kPopulationUnit, real(s, "cpi"));
}

rt::Value buildingInfo(Call& c) {
  c.player();  // signed in, with the world settled
  const std::int64_t id = c.arg(0).toInt64();
  const Json& row = c.world.tables().row("street_building", id);
  if (!row.is_object()) throw CallError{1, "PHP:没有这座建筑"};
  const Json& street = streetOf(c.world, row);
  // Read through buildingLevel so that a level held by the world counts. With 2 units of people, a
  // travel_population of 5 and a level factor of 1.5, the flow is 20000 * 5 * 1.5 / 100 = 1500.
  const int level = buildingLevel(c.world, row);
  // The people passing by in an hour: the street's people, the share that travels, the level.
  const double flow = static_cast<double>(num(street, "population") * kPopulationUnit) *
                      real(street, "travel_population") * levelParam(c.world, level) / 100.0;
  rt::Value r = rt::Value::object();
  r.set("street_building_id", id);
  r.set("street_building_level", level);
  r.set("cp", static_cast<std::int64_t>(std::lround(flow)));
  return r;
}

rt::Value buildingSellList(Call& c) {
  c.player();  // signed in, with the world settled
  const std::int64_t mall = c.arg(0).toInt64();
  // Called for its refusal alone; the row isn't needed.
  building(c.world, mall, kMall, "PHP:这里没有商场");
  Json out = Json::array();
  for (const Json& m : machinesOf(c.world, mall)) {
    const std::int64_t shelf = num(m, "shelf_id");
    out.push_back({{"shelf_id", shelf},
                   {"ct", real(m, "ct")},
                   {"list_count", liveSales(c.world, mall, shelf).size()},
                   {"street_building_id", mall}});
  }
  return jsonToValue(out);
}

rt::Value shelfSellList(Call& c) {
  c.player();  // signed in, with the world settled
  const std::int64_t mall = c.arg(0).toInt64();
  building(c.world, mall, kMall, "PHP:这里没有商场");
  return jsonToValue(liveSales(c.world, mall, c.arg(1).toInt64()));
}

// CDs sold a day: the machine's popularity, the street's price index and the film's score, and
// at least one a minute, so that every sale ends.
std::int64_t sellSpeed(const World& world, double ct, double cpi, std::int64_t score) {
  // A ct of 2.5, an index of 1.2, a score of 80 and a cd_sell_speed of 10 give 2400 a day. A score
  // below 1 counts as 1.
  const double speed = ct * cpi * static_cast<double>(std::max<std::int64_t>(score, 1)) *
                       static_cast<double>(config(world, "cd_sell_speed", 1));
  // This floor also keeps perMinute in sellFilm at 1 or more, and sellFilm divides by it.
  return std::max<std::int64_t>(kMinutesPerDay, std::llround(speed));
}

// Never returns null: an unknown serial throws. The pointer leads into film_list, so writes reach
// the player's record, and adding or removing films while holding it could leave it dangling.
Json* ownFilm(Player& p, std::int64_t filmSn) {
  for (Json& f : p.list("film_list"))
    if (num(f, "film_sn") == filmSn) return &f;
  throw CallError{1, "PHP:没有这部作品"};
}

// The checks all come before the first change, so a refused sale takes no stock and leaves no
// record.
rt::Value sellFilm(Call& c) {
  Player& p = c.player();
  const std::int64_t mall = c.arg(0).toInt64(), shelf = c.arg(1).toInt64();
  const Json& row = building(c.world, mall, kMall, "PHP:这里没有商场");
  const Json machine = machineOf(c.world, mall, shelf);
  Json& film = *ownFilm(p, c.arg(2).toInt64());
  const std::int64_t quantity = c.arg(3).toInt64();
  if (quantity < 1) throw CallError{1, "PHP:投放数量有误"};
  if (quantity > num(film, "ordinary_quantity")) throw CallError{1, "PHP:普通CD库存不足"};
  // Counts the live sales of everyone on this machine, not just this player's.
  if (liveSales(c.world, mall, shelf).size() >= kSlotsPerShelf) throw CallError{1, "PHP:这台贩卖机已经放满了"};

  const std::int64_t now = c.world.now();
  const std::int64_t speed =
      sellSpeed(c.world, real(machine, "ct"), real(streetOf(c.world, row), "cpi"), num(film, "film_score"));
  // Whole CDs per minute, rounded down, then the minutes rounded up. A speed of 3000 gives 2 a
  // minute, so 5 CDs take (5 + 1) / 2 = 3 minutes and end at now + 180.
  const std::int64_t perMinute = speed / kMinutesPerDay;
  const std::int64_t minutes = (quantity + perMinute - 1) / perMinute;
  Json sale = {{"sell_sn", c.world.nextSerial()},
               {"player_id", p.playerId},
               {"film_sn", num(film, "film_sn")},
               {"street_building_id", mall},
               {"shelf_id", shelf},
               {"sell_quantity", quantity},
               {"sell_speed", speed},
               {"event_time", now + minutes * 60},
               {"company_name", companyOf(p)}};
  p.list("film_sell").push_back(sale);
  // Must precede addToUpdate, so that the update carries the reduced stock.
  film["ordinary_quantity"] = num(film, "ordinary_quantity") - quantity;
  addToUpdate(c.cmd, "update_film", film);
  advanceQuests(c.world, p, c.cmd, Goal::SellCd);
  return jsonToValue(sale);
}

rt::Value buildingBroadcastList(Call& c) {
  c.player();  // signed in, with the world settled
  const std::int64_t cinema = c.arg(0).toInt64();
  building(c.world, cinema, kCinema, "PHP:这里没有电影院");
  return jsonToValue(liveShowings(c.world, cinema));
}

// Raises a counter in p.op and merges just that key into the answer's update block. The block
// holds the new total, not the step.
void addOp(Player& p, rt::Value& cmd, const char* key, std::int64_t by) {
  p.op[key] = num(p.op, key) + by;
  rt::Value op = rt::Value::object();
  op.set(key, num(p.op, key));
  rt::Value block = rt::Value::object();
  block.set("update_op", op);
  mergeUpdate(cmd, block);
}

rt::Value broadcastFilm(Call& c) {
  Player& p = c.player();
  const std::int64_t cinema = c.arg(0).toInt64();
  const Json& row = building(c.world, cinema, kCinema, "PHP:这里没有电影院");
  Json& film = *ownFilm(p, c.arg(1).toInt64());
  if (num(film, "paramount_quantity") < 1) throw CallError{1, "PHP:高清CD库存不足"};
  // Compared before the counter goes up, so a limit of 3 lets three showings through and refuses
  // the fourth.
  if (num(p.op, "6") >= companyLimit(c.world, p, Limit::Placements))
    throw CallError{1, "PHP:已超过今日最大投放高清CD数量"};

  const std::int64_t length = config(c.world, "broadcast_seconds", 3600);
  // With all screens taken, the showing is queued and not refused, so its end may lie more than
  // one length after now.
  const std::int64_t end =
      showingEnd(liveShowings(c.world, cinema), c.world.now(), length, config(c.world, "cinema_screens", 6));
  // A score of 80, an index of 1.5, a level factor of 1.2 and a broadcast_gain of 10 give 1440.
  const double gain = static_cast<double>(num(film, "film_score")) * real(streetOf(c.world, row), "cpi") *
                      levelParam(c.world, buildingLevel(c.world, row)) *
                      static_cast<double>(config(c.world, "broadcast_gain", 10));
  // The film's fields are copied in, which lets liveShowings describe the showing even after the
  // film has left film_list.
  Json showing = {{"broadcast_sn", c.world.nextSerial()}, {"player_id", p.playerId},
                  {"film_sn", num(film, "film_sn")},      {"street_building_id", cinema},
                  {"gain", std::llround(gain)},           {"event_time", end},
                  {"company_name", companyOf(p)},         {"film", filmFields(film, true)}};
  p.list("film_broadcast").push_back(showing);
  film["paramount_quantity"] = num(film, "paramount_quantity") - 1;
  addToUpdate(c.cmd, "update_film", film);
  addOp(p, c.cmd, "6", 1);
  advanceQuests(c.world, p, c.cmd, Goal::ShowFilm);
  return jsonToValue(showing);
}

// Keeps the order of the remaining records. One without an event_time reads as 0 and is dropped as
// ended.
void dropEnded(Json& records, std::int64_t now) {
  if (!records.is_array()) return;
  records.erase(
      std::remove_if(records.begin(), records.end(), [now](const Json& r) { return num(r, "event_time") <= now; }),
      records.end());
}

}  // namespace

// Trims only the entries in world.common; the players' own film_sell and film_broadcast lists are
// not touched here.
void settleCityWorld(World& world, Player&, rt::Value&) {
  const std::int64_t now = world.now();
  // contains is asked first because operator[] would add a null member for a missing part.
  if (Json* malls = world.common.contains("malls") ? &world.common["malls"] : nullptr; malls && malls->is_object())
    for (auto& [id, mall] : malls->items())
      if (mall.is_object() && mall.contains("machines") && mall["machines"].is_array())
        for (Json& m : mall["machines"])
          if (m.is_object() && m.contains("sales")) dropEnded(m["sales"], now);
  if (Json* cinemas = world.common.contains("cinemas") ? &world.common["cinemas"] : nullptr;
      cinemas && cinemas->is_object())
    for (auto& [id, cinema] : cinemas->items())
      if (cinema.is_object() && cinema.contains("showings")) dropEnded(cinema["showings"], now);
}

// The handlers read their arguments by position: sell_film takes mall, shelf, film serial and
// quantity, broadcast_film takes cinema and film serial, and get_shelf_sell_list takes mall and
// shelf. The others take a single id.
void addCityCalls(HandlerTable& t) {
  t["Vr_city.get_city_info"] = cityInfo;
  t["Vr_city.get_street_info"] = streetInfo;
  t["Vr_city.get_building_info"] = buildingInfo;
  t["Vr_film.get_building_sell_list"] = buildingSellList;
  t["Vr_film.get_shelf_sell_list"] = shelfSellList;
  t["Vr_film.sell_film"] = sellFilm;
  t["Vr_film.get_building_broadcast_list"] = buildingBroadcastList;
  t["Vr_film.broadcast_film"] = broadcastFilm;
}

}  // namespace standin
