/*
 * Gives each ended job, search or burn one message in the player's result list and in the reply.
 * The three kinds are first brought to a common form with the text already composed, so the
 * message can still be written after the process has left its list. A watch is constructed before
 * a call and settled after it: it reports the processes that vanished in between, then those still
 * listed whose end has passed. The result list itself is the memory of what was reported, which
 * keeps the two passes from writing twice.
 */
#include "standin/ResultCalls.h"

#include <algorithm>
#include <string>

#include "standin/Updates.h"

namespace standin {

namespace {

using Json = nlohmann::json;

constexpr int kJob = 1;
constexpr int kSearch = 2;
constexpr int kBurn = 3;
constexpr int kOrdinaryCd = 1;
constexpr int kHdCd = 2;
constexpr int kUnread = 0;
constexpr int kRead = 1;
constexpr int kFoundItem = 1;

std::int64_t num(const Json& r, const char* key) {
  auto it = r.find(key);
  return it != r.end() && it->is_number() ? it->get<std::int64_t>() : 0;
}

std::string str(const Json& r, const char* key) {
  auto it = r.find(key);
  return it != r.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The pointer leads into the player's own list, so it must not be kept across a change to that
// list.
const Json* bySerial(Player& p, const char* list, const char* serial, std::int64_t sn) {
  for (const Json& r : p.list(list))
    if (num(r, serial) == sn) return &r;
  return nullptr;
}

// Kind and serial are compared together, so a job and a search with the same serial do not hide
// each other.
bool reported(Player& p, int type, std::int64_t sn) {
  for (const Json& r : p.list("result_list"))
    if (num(r, "result_type") == type && num(r, "event_sn") == sn) return true;
  return false;
}

std::string jobText(World& world, Player& p, const Json& job) {
  const Json& row = world.tables().row("work", num(job, "work_id"));
  std::string actor;
  if (const Json* a = bySerial(p, "actor_list", "actor_sn", num(job, "actor_sn"))) {
    actor = str(*a, "stage_name");
    // The stage name is preferred, then the actor's name; the general word below also serves when
    // the actor is no longer in the list.
    if (actor.empty()) actor = str(*a, "actor_name");
  }
  if (actor.empty()) actor = "艺人";
  return actor + "的「" + (row.is_null() ? std::string("打工") : str(row, "work_name")) + "」结束了：经验+" +
         std::to_string(num(job, "award_exp")) + "，熟练度+" + std::to_string(num(job, "award_proficiency")) +
         "，金钱+" + std::to_string(num(job, "award_money")) + "。";
}

std::string searchText(World& world, Player& p, const Json& search) {
  const Json& row = world.tables().row("search", num(search, "search_id"));
  std::string scout = "星探";
  if (const Json* s = bySerial(p, "searcher_list", "searcher_sn", num(search, "searcher_sn")))
    scout += str(*s, "searcher_name");
  std::string where = row.is_null() ? std::string() : "在「" + str(row, "search_name") + "」中";
  switch (num(search, "result_type")) {
    case 0:
      return scout + where + "四处打听，这次一无所获。";
    case kFoundItem:
      return scout + where + "发现了一件珍贵物品！";
    // Any result type other than 0 and kFoundItem is told as an artist found.
    default:
      return scout + where + "发现了一位有潜质的艺人！";
  }
}

std::string burnText(Player& p, const Json& burn, int cd) {
  std::string film;
  if (const Json* f = bySerial(p, "film_list", "film_sn", num(burn, "film_sn")))
    film = "《" + str(*f, "film_name") + "》的";
  return film + std::to_string(num(burn, "produce_quantity")) + "张" + (cd == kOrdinaryCd ? "普通CD" : "高清CD") +
         "刻录完成，已入库。";
}

void write(World& world, Player& p, rt::Value& cmd, const ResultWatch::Process& e, std::int64_t eventTime) {
  Json r = {{"result_sn", world.nextSerial()}, {"player_id", p.playerId}, {"result_type", e.type},
            {"event_id", e.eventId},           {"event_sn", e.serial},    {"text", e.text},
            {"event_time", eventTime},         {"result_status", kUnread}};
  // The player's list and the reply get the same record, so the client sees the serial that is
  // stored.
  p.list("result_list").push_back(r);
  addToUpdate(cmd, "update_result", r);
}

// The entries own their texts and numbers, so callers may go on changing the player's lists while
// walking through them.
std::vector<ResultWatch::Process> processes(World& world, Player& p) {
  std::vector<ResultWatch::Process> out;
  for (const Json& job : p.list("work_list"))
    out.push_back({kJob, num(job, "work_sn"), num(job, "work_id"), num(job, "end_time"), jobText(world, p, job)});
  for (const Json& search : p.list("search_list"))
    out.push_back({kSearch, num(search, "search_sn"), num(search, "search_id"), num(search, "status_time"),
                   searchText(world, p, search)});
  for (const Json& burn : p.list("film_produce")) {
    // Every produce type but the ordinary one counts as HD, and this number becomes the result's
    // `event_id`.
    const int cd = num(burn, "produce_type") == kOrdinaryCd ? kOrdinaryCd : kHdCd;
    out.push_back({kBurn, num(burn, "produce_sn"), cd, num(burn, "event_time"), burnText(p, burn, cd)});
  }
  return out;
}

}  // namespace

void settleResults(World& world, Player& p, rt::Value& cmd) {
  const std::int64_t now = world.now();
  for (const ResultWatch::Process& e : processes(world, p))
    // An end cleared to 0 is a process ended now.
    if (e.end <= now && !reported(p, e.type, e.serial)) write(world, p, cmd, e, e.end > 0 ? e.end : now);
}

ResultWatch::ResultWatch(World& world, const std::string& session) : world_(world), player_(world.bySession(session)) {
  // Without a player for the session nothing is recorded, and settle then does nothing.
  if (player_) before_ = processes(world, *player_);
}

void ResultWatch::settle(rt::Value& cmd) {
  if (!player_) return;
  const std::int64_t now = world_.now();
  std::vector<Process> after = processes(world_, *player_);
  for (const Process& e : before_) {
    // A process still listed is left to settleResults, which waits for its end.
    const bool kept = std::any_of(after.begin(), after.end(),
                                  [&](const Process& a) { return a.type == e.type && a.serial == e.serial; });
    // The event time is never in the future: at now 600, a removed process due at 900 is dated
    // 600, and one that ended at 500 keeps 500.
    if (!kept && !reported(*player_, e.type, e.serial))
      write(world_, *player_, cmd, e, e.end > 0 && e.end < now ? e.end : now);
  }
  settleResults(world_, *player_, cmd);
}

void addResultCalls(HandlerTable& t) {
  t["Vr_result.read_result"] = [](Call& c) {
    Player& p = c.player();
    const std::int64_t now = c.world.now();
    // Results dated later than now stay unread, so a later call can still mark them.
    for (Json& r : p.list("result_list"))
      if (num(r, "event_time") <= now) r["result_status"] = kRead;
    return rt::Value(true);
  };
}

}  // namespace standin
