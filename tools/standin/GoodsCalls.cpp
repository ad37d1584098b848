/*
 * Runs CD burns from order to stock and pays out ended sales and showings. A burn passes all its
 * checks, then adds a run to film_produce and takes the money; settleBurns later moves an ended
 * run's CDs into the film's stock. The capacity check adds up both places, so CDs must leave the
 * runs in the same step that puts them in stock. Both gains share one routine that pays ended
 * records, drops them and keeps the rest.
 */
#include "standin/GoodsCalls.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "standin/Limits.h"
#include "standin/Quests.h"
#include "standin/Records.h"
#include "standin/StateFile.h"
#include "standin/Updates.h"

namespace standin {

namespace {

using Json = nlohmann::json;

constexpr int kReleased = 3;
constexpr int kOrdinary = 1;
constexpr int kParamount = 2;
constexpr int kWriting = 0;
constexpr int kShooting = 2;
constexpr int kDepartments = 5;

std::int64_t num(const Json& r, const char* key) { return r.value(key, std::int64_t{0}); }

// Any fraction of the stored number is dropped.
std::int64_t money(const Player& p) { return static_cast<std::int64_t>(p.record.get("money").toNumber()); }

// Every timed process the player runs, as the cap of processes counts them.
std::int64_t processes(const World& world, Player& p) {
  const std::int64_t now = world.now();
  std::int64_t n = 0;
  for (const Json& f : p.list("film_list")) {
    int status = f.value("status", -1);
    // A script counts only until its time is up, while a film being shot counts for as long as it
    // has that status, whatever its time.
    if ((status == kWriting && num(f, "status_time") > now) || status == kShooting) ++n;
  }
  // Runs count by being in the list, without a look at event_time; settleBurns is what removes the
  // ended ones.
  n += static_cast<std::int64_t>(p.list("film_produce").size());
  for (const Json& w : p.list("work_list"))
    if (num(w, "end_time") > now) ++n;
  for (const Json& s : p.list("search_list"))
    if (num(s, "status_time") > now) ++n;
  for (int d = 1; d <= kDepartments; ++d)
    if (p.record.get("department" + std::to_string(d) + "_uptime").toNumber() > static_cast<double>(now)) ++n;
  return n;
}

// Returns a pointer into the player's film list, or null if there is no such film. Do not keep it
// across anything that adds or removes films.
Json* filmOf(Player& p, std::int64_t filmSn) {
  for (Json& f : p.list("film_list"))
    if (num(f, "film_sn") == filmSn) return &f;
  return nullptr;
}

// CDs held and being burnt of one kind.
std::int64_t heldAndBurning(Player& p, int type) {
  std::int64_t n = 0;
  // Compares two yes-or-no answers, so every produce_type other than kOrdinary counts as HD.
  for (const Json& r : p.list("film_produce"))
    if ((num(r, "produce_type") == kOrdinary) == (type == kOrdinary)) n += num(r, "produce_quantity");
  for (const Json& f : p.list("film_list")) n += num(f, type == kOrdinary ? "ordinary_quantity" : "paramount_quantity");
  return n;
}

rt::Value burn(Call& c, int type) {
  Player& p = c.player();
  const Tables& tables = c.world.tables();
  const std::int64_t filmSn = static_cast<std::int64_t>(c.arg(0).toNumber());
  const double asked = c.arg(1).toNumber();
  Json* film = filmOf(p, filmSn);
  if (!film || film->value("status", -1) != kReleased) throw CallError{1, "PHP:作品不存在或尚未发行"};
  // Written as a negation so that NaN, which fails every comparison, is refused too. The upper
  // bound keeps the conversion to an integer in range.
  if (!(asked >= 1) || asked > 1e9) throw CallError{2, "PHP:刻录数量无效"};
  const auto quantity = static_cast<std::int64_t>(asked);
  Json& runs = p.list("film_produce");
  // A film can have one run at a time, whichever kind it is.
  for (const Json& r : runs)
    if (num(r, "film_sn") == filmSn) throw CallError{3, "PHP:该作品正在刻录中"};
  const std::int64_t level = productLevel(c.world, p);
  const std::int64_t writers = level >= 11 ? 3 : 2;
  if (static_cast<std::int64_t>(runs.size()) >= writers) throw CallError{4, "PHP:刻录机已全部占用"};
  if (processes(c.world, p) >= tables.config("process_max", 5)) throw CallError{5, "PHP:当前进程已满"};
  // At level 4 there are 2 writers: ordinary CDs have a cap of 1000 + 250 * 4 = 2000 and at most 2
  // * 400 = 800 per run, HD CDs a cap of 5 + 4 = 9, also per run. At level 11 the third writer
  // raises the ordinary run to 1200.
  const std::int64_t cap = type == kOrdinary ? 1000 + 250 * level : 5 + level;
  const std::int64_t largest = type == kOrdinary ? writers * 400 : cap;
  if (quantity > largest) throw CallError{6, "PHP:超过一次可刻录的最大数量"};
  // CDs still burning already take up room, so they fit when they finish. With a cap of 2000, 1500
  // in stock and 400 burning, at most 100 more can be ordered.
  if (heldAndBurning(p, type) + quantity > cap)
    throw CallError{7, type == kOrdinary ? "PHP:超过普通CD容量上限" : "PHP:超过高清CD容量上限"};
  const std::int64_t price = tables.config(type == kOrdinary ? "cd_ordinary_price" : "cd_paramount_price", 1);
  const std::int64_t cost = price * quantity;
  if (money(p) < cost) throw CallError{8, "PHP:星币不足"};
  // The time depends on the kind alone, not on the quantity.
  const std::int64_t seconds = tables.config(type == kOrdinary ? "cd_ordinary_seconds" : "cd_paramount_seconds", 1800);

  Json run = makeRecord(tables, "film_produce",
                        {{"produce_sn", c.world.nextSerial()},
                         {"film_sn", filmSn},
                         {"produce_type", type},
                         {"produce_quantity", quantity},
                         {"event_time", c.world.now() + seconds}},
                        p.playerId, c.world.now());
  runs.push_back(run);
  // Charged only after every check has passed; the update block carries the new balance, not the
  // cost.
  p.record.set("money", rt::Value(money(p) - cost));
  rt::Value player = rt::Value::object();
  player.set("money", p.record.get("money"));
  rt::Value cmd = rt::Value::object();
  cmd.set("update_player", player);
  mergeUpdate(c.cmd, cmd);
  advanceQuests(c.world, p, c.cmd, type == kOrdinary ? Goal::BurnCd : Goal::BurnHdCd);
  // The new run reaches the client as the call's result, as the update block holds only the money.
  return jsonToValue(run);
}

// The CD money of a sale: whole money per CD by the film's stars, as the client shows it.
std::int64_t cdMoney(std::int64_t score, std::int64_t quantity) {
  // Upper bounds, each included in its band: a score of 120 gives 2 stars, 121 gives 3, and
  // anything above 1120 keeps the 10 set below.
  static constexpr std::array<std::int64_t, 9> kBands{40, 120, 280, 440, 600, 760, 880, 1000, 1120};
  std::int64_t stars = 10;
  for (std::size_t i = 0; i < kBands.size(); ++i) {
    if (score <= kBands[i]) {
      stars = static_cast<std::int64_t>(i) + 1;
      break;
    }
  }
  // The price per CD is cut to whole money before multiplying. Three stars give 1.5 * 5 + 60 =
  // 67.5, so 67 each and 6700 for 100 CDs.
  return static_cast<std::int64_t>(static_cast<double>(stars) / 2.0 * 5 + 60) * quantity;
}

// Pays the player's ended records of `key` by `gain` and drops them.
template <class Gain>
rt::Value collect(Call& c, const char* key, Gain gain) {
  Player& p = c.player();
  Json& list = p.list(key);
  const std::int64_t now = c.world.now();
  std::int64_t paid = 0;
  Json kept = Json::array();
  // The client collects what ended before its clock, which runs a fraction ahead of these
  // whole seconds: a record ending in this very second is paid too.
  for (Json& r : list) {
    if (num(r, "event_time") <= now)
      paid += gain(r);
    else
      kept.push_back(std::move(r));
  }
  // Paid records are gone from here on, so a second call cannot pay them again. With nothing
  // ended, the balance stays as it was and the call still succeeds.
  list = std::move(kept);
  p.record.set("money", rt::Value(money(p) + paid));
  rt::Value player = rt::Value::object();
  player.set("money", p.record.get("money"));
  rt::Value cmd = rt::Value::object();
  cmd.set("update_player", player);
  mergeUpdate(c.cmd, cmd);
  return rt::Value(true);
}

}  // namespace

void addGoodsCalls(HandlerTable& t) {
  t["Vr_film.produce_ordinary_cd"] = [](Call& c) { return burn(c, kOrdinary); };
  t["Vr_film.produce_paramount_cd"] = [](Call& c) { return burn(c, kParamount); };
  t["Vr_film.receive_sell_gain"] = [](Call& c) {
    Player& p = c.player();
    return collect(c, "film_sell", [&p](const Json& sale) {
      const Json* film = filmOf(p, num(sale, "film_sn"));
      // A sale whose film is no longer listed is paid at score 0, which is one star or 62 per CD.
      return cdMoney(film ? num(*film, "film_score") : 0, num(sale, "sell_quantity"));
    });
  };
  t["Vr_film.receive_broadcast_gain"] = [](Call& c) {
    return collect(c, "film_broadcast", [](const Json& showing) { return num(showing, "gain"); });
  };
}

void settleBurns(World& world, Player& player, rt::Value&) {
  const std::int64_t now = world.now();
  Json& runs = player.list("film_produce");
  Json kept = Json::array();
  for (Json& r : runs) {
    // A run ending in this very second counts as ended, the same boundary that collect uses.
    if (num(r, "event_time") > now) {
      kept.push_back(std::move(r));
      continue;
    }
    // If the film is gone, the run is dropped together with its CDs.
    if (Json* film = filmOf(player, num(r, "film_sn"))) {
      const char* stock = num(r, "produce_type") == kOrdinary ? "ordinary_quantity" : "paramount_quantity";
      (*film)[stock] = num(*film, stock) + num(r, "produce_quantity");
    }
  }
  runs = std::move(kept);
}

}  // namespace standin
