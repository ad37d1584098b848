/*
 * Takes a player's film from script to release. make_script starts the writing, finish_script
 * names and stores the script, make_film starts the shooting, and release_film pays out prestige.
 * Writing and shooting end by the clock in status_time, but the film changes state only when the
 * next call arrives. Handlers finish their checks, throwing CallError on a refusal, before they
 * change the player; changed records then go into cmd as well. runningProcesses limits how much
 * runs at once, and settleFilms frees the staff of finished shootings.
 */
#include "standin/FilmCalls.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "standin/Limits.h"
#include "standin/PlayerCalls.h"
#include "standin/Quests.h"
#include "standin/Records.h"
#include "standin/Updates.h"

namespace standin {

namespace {

// num() reads a missing status as 0, which is this state, so a film record has to carry its
// status.
constexpr int kScriptWriting = 0;
constexpr int kScriptStored = 1;
constexpr int kFilmShooting = 2;
constexpr int kFilmReleased = 3;
constexpr int kStaffIdle = 1;
constexpr int kStaffWorking = 2;
constexpr int kNameMax = 24;
constexpr int kProficiencyGain = 2;

std::int64_t num(const nlohmann::json& record, const char* key) {
  auto it = record.find(key);
  if (it == record.end() || !it->is_number()) return 0;
  return it->is_number_float() ? static_cast<std::int64_t>(it->get<double>()) : it->get<std::int64_t>();
}

// The pointer leads into the player's own list, so writes through it change the player. Adding to
// or erasing from that list can invalidate it.
nlohmann::json* bySerial(Player& p, const char* list, const char* serial, std::int64_t sn) {
  for (nlohmann::json& r : p.list(list))
    if (num(r, serial) == sn) return &r;
  return nullptr;
}

// Time alone frees a worker: one marked working until 500 counts as idle from 500 on, even before
// its status is reset. Scenarists depend on this, since settleFilms resets only directors and
// actors.
bool idle(const nlohmann::json& staff, std::int64_t now) {
  return num(staff, "status") != kStaffWorking || num(staff, "status_time") <= now;
}

void setBusy(nlohmann::json& staff, std::int64_t until) {
  staff["status"] = kStaffWorking;
  staff["status_time"] = until;
}

void setIdle(nlohmann::json& staff) {
  staff["status"] = kStaffIdle;
  staff["status_time"] = 0;
}

long long config(const World& world, const char* code, long long fallback) {
  return world.tables().config(code, fallback);
}

// The seconds a task of `base` seconds takes at `efficiency` percent.
std::int64_t duration(long long base, std::int64_t efficiency) {
  // 600 seconds become 3000 at 20 percent and 400 at 150 percent. Efficiency below 1 counts as 1,
  // which avoids dividing by zero.
  return std::max<std::int64_t>(1, base * 100 / std::max<std::int64_t>(efficiency, 1));
}

const nlohmann::json* filmSet(const World& world, std::int64_t type, std::int64_t theme) {
  for (const auto& [id, row] : world.tables().table("film_set").items())
    if (num(row, "film_type") == type && num(row, "film_theme") == theme) return &row;
  return nullptr;
}

// A type or theme row the president's office has opened; a need_level of 0 never opens.
bool opened(const World& world, const Player& p, const char* table, std::int64_t id) {
  const nlohmann::json& row = world.tables().row(table, id);
  if (!row.is_object()) return false;
  const std::int64_t need = num(row, "need_level");
  return need != 0 && need <= presidentLevel(world, p);
}

// With init 50, talent 24, level 10, growth 12 and 3 added, the first part is 50 * 2.2 = 110 and
// the talent part 24 * 10^2 / 120 = 20, so the result is 133. The added points come after the
// rounding down.
double completion(const nlohmann::json& actor, int k) {
  const std::string n = std::to_string(k);
  const double init = static_cast<double>(num(actor, ("completion" + n + "_init").c_str()));
  const double talent = static_cast<double>(num(actor, ("talent" + n).c_str()));
  const double added = static_cast<double>(num(actor, ("completion" + n + "_add").c_str()));
  const double level = static_cast<double>(num(actor, "level"));
  const double growth = actor.contains("growth") && actor["growth"].is_number() ? actor["growth"].get<double>() : 0;
  const double v =
      std::floor(init * (1 + level * growth / 100) + talent * std::pow(level, 1 + growth / 12) / 120) + added;
  // Zero or a non-finite result, such as a negative level raised to a fractional power, falls back
  // to the initial value.
  return v == 0 || !std::isfinite(v) ? init : v;
}

// The completion a script of this score asks of its actor.
int requirement(std::int64_t score) {
  // Each band reached adds a star, and two stars make one step of k. Score 30 has 3 stars and k =
  // 1, giving 3 + 12 = 15; score 100 has 4 stars and k = 2, giving 25 + 80 = 105.
  static constexpr std::array<std::int64_t, 9> bands{10, 30, 70, 110, 150, 190, 220, 250, 280};
  int stars = 1;
  for (std::int64_t b : bands) stars += score >= b ? 1 : 0;
  const int k = stars / 2;
  // Scores under 10 stop here, since k = 0 would divide by zero.
  if (k == 0) return 1;
  return static_cast<int>(std::pow(static_cast<double>(score) / (10.0 * k), k) + static_cast<double>(score) * k * 0.4);
}

// A "C" film asks for the mean of four completions, cut to a whole number, so 104.75 misses a need
// of 105. Other ratings look only at the completion matching the film's type, and a type outside 1
// to 4 fails.
bool meetsRequirement(const nlohmann::json& film, const nlohmann::json& actor) {
  const int need = requirement(num(film, "screenplay_score"));
  if (film.value("set_ratings", std::string("C")) == "C") {
    const double mean = (completion(actor, 1) + completion(actor, 2) + completion(actor, 3) + completion(actor, 4)) / 4;
    return static_cast<int>(mean) >= need;
  }
  const std::int64_t type = num(film, "film_type");
  return type >= 1 && type <= 4 && completion(actor, static_cast<int>(type)) >= need;
}

std::int64_t scripted(World& world, const char* what, std::int64_t fallback) {
  if (auto v = world.takeScripted(what); v && v->is_number_integer()) return v->get<std::int64_t>();
  return fallback;
}

// Reads the fields as they stand, so call it after changing the record.
rt::Value updatePlayer(const Player& p, std::initializer_list<const char*> keys) {
  rt::Value u = rt::Value::object();
  for (const char* k : keys) u.set(k, p.record.get(k));
  rt::Value cmd = rt::Value::object();
  cmd.set("update_player", u);
  return cmd;
}

// Sends the counter's new total, not the step: 3 raised by 1 goes out as 4.
void addOp(Player& p, rt::Value& cmd, const char* key, std::int64_t by) {
  p.op[key] = num(p.op, key) + by;
  rt::Value op = rt::Value::object();
  op.set(key, num(p.op, key));
  rt::Value block = rt::Value::object();
  block.set("update_op", op);
  mergeUpdate(cmd, block);
}

// Cuts spaces and the bytes 9 to 13 from both ends. Multibyte UTF-8 characters use only bytes from
// 0x80 up, so they stay whole.
std::string trimmed(std::string s) {
  auto space = [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!s.empty() && space(static_cast<unsigned char>(s.back()))) s.pop_back();
  std::size_t i = 0;
  while (i < s.size() && space(static_cast<unsigned char>(s[i]))) ++i;
  return s.substr(i);
}

bool holds(Player& p, const char* list, std::int64_t filmSn) {
  return std::any_of(p.list(list).begin(), p.list(list).end(),
                     [filmSn](const nlohmann::json& r) { return num(r, "film_sn") == filmSn; });
}

rt::Value makeScript(Call& c) {
  Player& p = c.player();
  const std::int64_t now = c.world.now();
  const std::int64_t type = c.arg(0).toInt(), theme = c.arg(1).toInt(), sn = c.arg(2).toInt64();
  nlohmann::json* scenarist = bySerial(p, "scenarist_list", "scenarist_sn", sn);
  if (!scenarist) throw CallError{1, "PHP:没有这名编剧"};
  if (!idle(*scenarist, now)) throw CallError{1, "PHP:编剧正在工作中"};
  if (!opened(c.world, p, "film_type", type)) throw CallError{1, "PHP:该类型尚未开放"};
  if (!opened(c.world, p, "film_theme", theme)) throw CallError{1, "PHP:该题材尚未开放"};
  // A script whose time is up also blocks a new one until finish_script stores it, though
  // runningProcesses no longer counts it.
  for (const nlohmann::json& f : p.list("film_list"))
    if (num(f, "status") == kScriptWriting) throw CallError{1, "PHP:正在编剧中！"};
  if (runningProcesses(c.world, p) >= config(c.world, "process_max", 5))
    throw CallError{1, "PHP:您当前的进程已满，不可以增加新的进程。"};
  // Released films take up room too, until they are deleted. Product level 3 allows 22 records.
  if (static_cast<int>(p.list("film_list").size()) >= 10 + 4 * productLevel(c.world, p))
    throw CallError{1, "PHP:您的产品部作品上限已满！"};

  const nlohmann::json* set = filmSet(c.world, type, theme);
  const std::string tk = "talent" + std::to_string(type);
  // The scenarist's bent for the type carries most; proficiency and efficiency add a little.
  const std::int64_t base =
      num(*scenarist, tk.c_str()) * 2 + num(*scenarist, "proficiency") / 5 + num(*scenarist, "efficiency") / 10;
  // Talent 12, proficiency 0 and efficiency 20 give a base of 24 + 0 + 2 = 26 and a score from 26
  // to 45. The serial is spent even when a scripted score replaces the sum, and the clamp covers
  // scripted scores too.
  const std::int64_t score =
      std::clamp<std::int64_t>(scripted(c.world, "script_score", base + c.world.nextSerial() % 20), 1, 300);
  const std::int64_t end = now + duration(config(c.world, "script_seconds", 600), num(*scenarist, "efficiency"));
  nlohmann::json given = {{"status", kScriptWriting},
                          {"status_time", end},
                          {"film_type", type},
                          {"film_theme", theme},
                          {"scenarist_sn", sn},
                          {"scenarist", scenarist->value("scenarist_name", std::string())},
                          {"screenplay_score", score},
                          {"set_ratings", set ? set->value("set_ratings", std::string("C")) : std::string("C")},
                          {"set_need", set ? num(*set, "set_need") : 0},
                          {"create_time", now}};
  given["film_sn"] = c.world.nextSerial();
  nlohmann::json film = makeRecord(c.world.tables(), "film_list", given, p.playerId, now);
  p.list("film_list").push_back(film);
  setBusy(*scenarist, end);
  addToUpdate(c.cmd, "update_film", film);
  addToUpdate(c.cmd, "update_scenarist", *scenarist);
  return rt::Value(true);
}

rt::Value finishScript(Call& c) {
  Player& p = c.player();
  nlohmann::json* film = bySerial(p, "film_list", "film_sn", c.arg(0).toInt64());
  if (!film || num(*film, "status") != kScriptWriting) throw CallError{1, "PHP:没有待命名的剧本"};
  if (num(*film, "status_time") > c.world.now()) throw CallError{1, "PHP:剧本还在编写中"};
  const std::string name = trimmed(c.arg(1).toString());
  if (nameLength(name) > kNameMax) throw CallError{2, "PHP:您输入的名字过长！"};
  (*film)["film_name"] = name;
  (*film)["status"] = kScriptStored;
  (*film)["status_time"] = 0;
  addToUpdate(c.cmd, "update_film", *film);
  return rt::Value(true);
}

rt::Value deleteFilm(Call& c) {
  Player& p = c.player();
  const std::int64_t sn = c.arg(0).toInt64();
  nlohmann::json& films = p.list("film_list");
  auto it = std::find_if(films.begin(), films.end(), [sn](const nlohmann::json& f) { return num(f, "film_sn") == sn; });
  if (it == films.end()) throw CallError{1, "PHP:没有这部影片"};
  const std::int64_t status = num(*it, "status");
  // settleFilms finds the staff to free through the shooting film's record, so that record must
  // stay until release.
  if (status == kScriptWriting || status == kFilmShooting) throw CallError{1, "PHP:进行中的影片不能删除"};
  // Entries in these lists refer to the film by film_sn and would point at nothing once it is
  // gone.
  if (holds(p, "film_produce", sn) || holds(p, "film_sell", sn) || holds(p, "film_broadcast", sn))
    throw CallError{1, "PHP:刻录、售卖中，不能删除！"};
  films.erase(it);
  return rt::Value(true);
}

rt::Value makeFilm(Call& c) {
  Player& p = c.player();
  const std::int64_t now = c.world.now();
  nlohmann::json* film = bySerial(p, "film_list", "film_sn", c.arg(0).toInt64());
  if (!film || num(*film, "status") != kScriptStored) throw CallError{1, "PHP:没有这个剧本"};
  for (const nlohmann::json& f : p.list("film_list"))
    if (num(f, "status") == kFilmShooting) throw CallError{1, "PHP:正在拍摄中，请检查！"};
  nlohmann::json* director = bySerial(p, "director_list", "director_sn", c.arg(1).toInt64());
  nlohmann::json* actor = bySerial(p, "actor_list", "actor_sn", c.arg(2).toInt64());
  if (!director) throw CallError{1, "PHP:没有这名导演"};
  if (!actor) throw CallError{1, "PHP:没有这名艺人"};
  if (!idle(*director, now)) throw CallError{1, "PHP:没有空闲的导演。"};
  if (!idle(*actor, now)) throw CallError{1, "PHP:没有空闲的艺人。"};
  // addOp raises counter "2" at the end of this handler, so refused calls do not use up the limit.
  if (num(p.op, "2") >= companyLimit(c.world, p, Limit::Films)) throw CallError{1, "PHP:已超过今日最大拍摄电影数量"};
  if (runningProcesses(c.world, p) >= config(c.world, "process_max", 5))
    throw CallError{1, "PHP:您当前的进程已满，不可以增加新的进程。"};
  const std::int64_t cost = config(c.world, "film_money", 5000) + num(*film, "set_need") * 20;
  if (p.record.get("money").toInt64() < cost) throw CallError{1, "PHP:资金不足"};

  const int type = static_cast<int>(num(*film, "film_type"));
  const std::string tk = "talent" + std::to_string(type);
  // The actor's part counts in full when the script's requirement is met, half when not.
  const double actorPart = completion(*actor, std::clamp(type, 1, 4)) * 3 * (meetsRequirement(*film, *actor) ? 1 : 0.5);
  // Screenplay 40, completion 20, director talent 12 and proficiency 30 give 80 + 60 + 24 + 3 =
  // 167, or 137 when the requirement is missed.
  const std::int64_t score = num(*film, "screenplay_score") * 2 + static_cast<std::int64_t>(actorPart) +
                             num(*director, tk.c_str()) * 2 + num(*director, "proficiency") / 10;
  // Only the director's efficiency sets the length; the actor is tied up just as long.
  const std::int64_t end = now + duration(config(c.world, "film_seconds", 1800), num(*director, "efficiency"));
  (*film)["status"] = kFilmShooting;
  (*film)["status_time"] = end;
  (*film)["director_sn"] = num(*director, "director_sn");
  (*film)["director"] = director->value("director_name", std::string());
  (*film)["actor_sn"] = num(*actor, "actor_sn");
  (*film)["actor"] = actor->value("actor_name", std::string());
  (*film)["film_score"] = scripted(c.world, "film_score", score);
  (*film)["need_money"] = cost;
  (*film)["create_time"] = now;
  setBusy(*director, end);
  setBusy(*actor, end);
  p.record.set("money", p.record.get("money").toInt64() - cost);
  addToUpdate(c.cmd, "update_film", *film);
  addToUpdate(c.cmd, "update_director", *director);
  addToUpdate(c.cmd, "update_actor", *actor);
  mergeUpdate(c.cmd, updatePlayer(p, {"money"}));
  addOp(p, c.cmd, "2", 1);
  return rt::Value(true);
}

rt::Value releaseFilm(Call& c) {
  Player& p = c.player();
  nlohmann::json* film = bySerial(p, "film_list", "film_sn", c.arg(0).toInt64());
  if (!film || num(*film, "status") != kFilmShooting) throw CallError{1, "PHP:没有待发行的电影"};
  if (num(*film, "status_time") > c.world.now()) throw CallError{1, "PHP:电影还在拍摄中"};
  (*film)["status"] = kFilmReleased;
  (*film)["status_time"] = 0;
  // Whole division: a film score of 167 brings 8 prestige.
  const std::int64_t prestige = num(*film, "film_score") / 20;
  (*film)["award_prestige"] = prestige;
  p.record.set("prestige", p.record.get("prestige").toInt64() + prestige);
  p.record.set("film_quantity", p.record.get("film_quantity").toInt64() + 1);
  addToUpdate(c.cmd, "update_film", *film);
  // If the serial is not in the list, the gain is skipped and the release still goes through; the
  // same holds for director and actor.
  if (nlohmann::json* s = bySerial(p, "scenarist_list", "scenarist_sn", num(*film, "scenarist_sn"))) {
    (*s)["proficiency"] = num(*s, "proficiency") + kProficiencyGain;
    addToUpdate(c.cmd, "update_scenarist", *s);
  }
  if (nlohmann::json* d = bySerial(p, "director_list", "director_sn", num(*film, "director_sn"))) {
    (*d)["proficiency"] = num(*d, "proficiency") + kProficiencyGain;
    addToUpdate(c.cmd, "update_director", *d);
  }
  if (nlohmann::json* a = bySerial(p, "actor_list", "actor_sn", num(*film, "actor_sn"))) {
    for (const char* k : {"proficiency1", "proficiency2", "proficiency3", "proficiency4"})
      (*a)[k] = num(*a, k) + kProficiencyGain;
    addToUpdate(c.cmd, "update_actor", *a);
  }
  mergeUpdate(c.cmd, updatePlayer(p, {"prestige", "film_quantity"}));
  // Quests come after the record is updated, because the Prestige goal is given the new total, not
  // the gain.
  advanceQuests(c.world, p, c.cmd, Goal::ReleaseFilm);
  advanceQuests(c.world, p, c.cmd, Goal::Prestige, p.record.get("prestige").toInt());
  return rt::Value(true);
}

}  // namespace

int runningProcesses(const World& world, Player& p) {
  const std::int64_t now = world.now();
  int n = 0;
  for (const nlohmann::json& f : p.list("film_list")) {
    const std::int64_t status = num(f, "status");
    // Finished work gives up its place at once, even while the film waits for finish_script or
    // release_film.
    if ((status == kScriptWriting || status == kFilmShooting) && num(f, "status_time") > now) ++n;
  }
  for (const nlohmann::json& r : p.list("film_produce")) n += num(r, "event_time") > now ? 1 : 0;
  for (const nlohmann::json& r : p.list("work_list")) n += num(r, "end_time") > now ? 1 : 0;
  for (const nlohmann::json& r : p.list("search_list")) n += num(r, "status_time") > now ? 1 : 0;
  // Departments share the same cap: one script in writing, one running film_produce entry and one
  // department with its time ahead make 3, leaving two places under the default cap of 5.
  for (int d = 1; d <= 5; ++d) n += p.record.get("department" + std::to_string(d) + "_uptime").toInt64() > now ? 1 : 0;
  return n;
}

void settleFilms(World& world, Player& player, rt::Value& cmd) {
  const std::int64_t now = world.now();
  for (const nlohmann::json& film : player.list("film_list")) {
    // The film stays in the shooting state until release_film, so later passes meet it again.
    if (num(film, "status") != kFilmShooting || num(film, "status_time") > now) continue;
    nlohmann::json* d = bySerial(player, "director_list", "director_sn", num(film, "director_sn"));
    // After setIdle the status test fails, so the reset is sent once. The time test spares a
    // director who is already busy with later work.
    if (d && num(*d, "status") == kStaffWorking && num(*d, "status_time") <= now) {
      setIdle(*d);
      addToUpdate(cmd, "update_director", *d);
    }
    nlohmann::json* a = bySerial(player, "actor_list", "actor_sn", num(film, "actor_sn"));
    if (a && num(*a, "status") == kStaffWorking && num(*a, "status_time") <= now) {
      setIdle(*a);
      addToUpdate(cmd, "update_actor", *a);
    }
  }
}

double actorCompletion(const nlohmann::json& actor, int kind) { return completion(actor, kind); }

void addFilmCalls(HandlerTable& t) {
  t["Vr_film.make_script"] = makeScript;
  t["Vr_film.finish_script"] = finishScript;
  t["Vr_film.delete_film"] = deleteFilm;
  t["Vr_film.make_film"] = makeFilm;
  t["Vr_film.release_film"] = releaseFilm;
}

}  // namespace standin
