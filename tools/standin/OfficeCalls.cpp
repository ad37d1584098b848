/*
 * Ends countdowns early for gold and settles part-time jobs that are over. Each speed-up call
 * finds its process in the player's data and lets pay() refuse or charge before it changes
 * anything else, so a refusal leaves the player untouched. Then it applies the outcome: a film and
 * its crew get a new end time, a CD run goes into the film's stock, and jobs, searches and
 * upgrades go through completeJob, endSearch and foldUpgrade. Changes for the client gather in
 * c.cmd.
 */
#include "standin/OfficeCalls.h"

#include <string>

#include "standin/PresidentCalls.h"
#include "standin/Quests.h"
#include "standin/SearchCalls.h"
#include "standin/StateFile.h"
#include "standin/Updates.h"

namespace standin {

namespace {

constexpr int kScriptWriting = 0;
constexpr int kFilmShooting = 2;
constexpr int kStaffIdle = 1;
constexpr int kSideQuestFirst = 220101;
// The tutorial quests whose steps finish a process at once, free of charge.
constexpr int kSearchQuest = 120100;
constexpr int kBurnQuest = 120105;
constexpr int kWorkQuest = 120108;

const CallError kNoProcess{1, "PHP:该进程不存在"};
const CallError kEnded{1, "PHP:该进程已经结束"};
const CallError kNoGold{2, "PHP:钻石不足，无法加速进程！"};

// The first quest not yet submitted, as the client's tutorial reads it; 0 when none.
int currentQuest(const Player& p) {
  // The stored order decides, not the lowest id: the first entry below 220101 whose status is not
  // 2 is returned.
  if (const rt::Array* quests = p.quests.asArray())
    for (const rt::Value& q : quests->dense) {
      const int id = q.get("quest_id").toInt();
      if (q.get("status").toInt() != 2 && id < kSideQuestFirst) return id;
    }
  return 0;
}

// A run started while the burn quest ran: the burn itself meets the quest's goal, so the client
// may have submitted the quest before it asks for the free finish.
bool burnOfTutorial(const World& world, const Player& p, const nlohmann::json& run) {
  if (currentQuest(p) == kBurnQuest) return true;
  // The start is reckoned back from the end: an event time of 10000 and 1800 seconds give 8200, so
  // a burn quest submitted at 8500 makes the finish free and one submitted at 8000 does not.
  const std::int64_t seconds =
      world.tables().config(run.value("produce_type", 1) == 1 ? "cd_ordinary_seconds" : "cd_paramount_seconds", 1800);
  const std::int64_t started = run.value("event_time", std::int64_t{0}) - seconds;
  if (const rt::Array* quests = p.quests.asArray())
    for (const rt::Value& q : quests->dense)
      if (q.get("quest_id").toInt() == kBurnQuest && q.get("status").toInt() == 2)
        return q.get("end_time").toInt64() >= started;
  return false;
}

// The pointer leads into the player's list, so it is good only until that list gains or loses a
// record. The default of -1 keeps a record without a serial from matching a request for 0.
nlohmann::json* findBySerial(Player& p, const char* list, const char* serialKey, std::int64_t sn) {
  for (nlohmann::json& r : p.list(list))
    if (r.value(serialKey, std::int64_t{-1}) == sn) return &r;
  return nullptr;
}

std::int64_t field(const nlohmann::json& r, const char* key) { return r.value(key, std::int64_t{0}); }

void updatePlayer(Call& c, const Player& p, std::initializer_list<std::string> keys) {
  rt::Value u = rt::Value::object();
  for (const std::string& k : keys) u.set(k, p.record.get(k));
  rt::Value cmd = rt::Value::object();
  cmd.set("update_player", u);
  mergeUpdate(c.cmd, cmd);
}

// Takes the price of a process that ends at `end`, unless it has ended or is free.
void pay(Call& c, Player& p, std::int64_t end, bool free) {
  const std::int64_t remaining = end - c.world.now();
  // Checked even when the finish is free, so a process that is over cannot be finished again; an
  // end of 0 is refused the same way.
  if (end <= 0 || remaining <= 0) throw kEnded;
  const std::int64_t price = free ? 0 : speedUpPrice(remaining);
  const std::int64_t gold = p.record.get("gold").toInt();
  if (gold < price) throw kNoGold;
  p.record.set("gold", gold - price);
  updatePlayer(c, p, {"gold"});
}

}  // namespace

// `job` must not refer into work_list: its record is erased there and `job` is read once more
// afterwards, so the callers hand in a copy.
void completeJob(World& world, Player& p, rt::Value& cmd, const nlohmann::json& job) {
  // When the actor is no longer in the list only this block is skipped; the company is still paid.
  if (nlohmann::json* actor = findBySerial(p, "actor_list", "actor_sn", field(job, "actor_sn"))) {
    (*actor)["status"] = kStaffIdle;
    (*actor)["status_time"] = 0;
    (*actor)["exp"] = field(*actor, "exp") + field(job, "award_exp");
    const nlohmann::json& work = world.tables().row("work", field(job, "work_id"));
    const std::int64_t skill = work.is_object() ? work.value("award_type", std::int64_t{0}) : 0;
    // The work row picks the one proficiency that grows: an award_type of 3 raises "proficiency3",
    // while a missing row or a value outside 1 to 4 raises none.
    if (skill >= 1 && skill <= 4) {
      const std::string key = "proficiency" + std::to_string(skill);
      (*actor)[key] = field(*actor, key.c_str()) + field(job, "award_proficiency");
    }
    addToUpdate(cmd, "update_actor", *actor);
  }
  p.record.set("money", p.record.get("money").toNumber() + static_cast<double>(field(job, "award_money")));
  p.record.set("prestige", p.record.get("prestige").toInt() + field(job, "award_prestige"));
  rt::Value u = rt::Value::object();
  for (const char* k : {"money", "prestige"}) u.set(k, p.record.get(k));
  rt::Value block = rt::Value::object();
  block.set("update_player", u);
  mergeUpdate(cmd, block);
  const std::int64_t sn = field(job, "work_sn");
  nlohmann::json& jobs = p.list("work_list");
  for (auto it = jobs.begin(); it != jobs.end(); ++it)
    if (field(*it, "work_sn") == sn) {
      jobs.erase(it);
      // The erase made the iterator invalid, so the loop must stop here.
      break;
    }
  advanceQuests(world, p, cmd, Goal::PartTimeWork);
  // The goal is handed the company's new total, not this job's gain.
  if (field(job, "award_prestige") != 0) advanceQuests(world, p, cmd, Goal::Prestige, p.record.get("prestige").toInt());
}

// Both divisions drop the remainder: 3600 seconds cost 60 / 3 + 2 = 22, and anything under three
// minutes costs 2.
std::int64_t speedUpPrice(std::int64_t remaining) { return remaining / 60 / 3 + 2; }

void addOfficeCalls(HandlerTable& t) {
  t["Vr_film.clean_film_status_time"] = [](Call& c) {
    Player& p = c.player();
    nlohmann::json* film = findBySerial(p, "film_list", "film_sn", c.arg(0).toInt());
    if (!film) throw kNoProcess;
    const int status = film->value("status", -1);
    if (status != kScriptWriting && status != kFilmShooting) throw kEnded;
    // Kept before the field is overwritten, because the crew further down is recognised by this
    // same end time.
    const std::int64_t end = field(*film, "status_time");
    pay(c, p, end, false);
    // Ended now: the client opens what follows, and the next stage comes from its own calls.
    (*film)["status_time"] = c.world.now();
    addToUpdate(c.cmd, "update_film", *film);
    // Its crew was busy until the old end; the settle rules free them from now on.
    struct Crew {
      const char* list;
      const char* serial;
      const char* update;
    };
    for (const Crew& k :
         {Crew{"scenarist_list", "scenarist_sn", "update_scenarist"},
          Crew{"director_list", "director_sn", "update_director"}, Crew{"actor_list", "actor_sn", "update_actor"}}) {
      nlohmann::json* staff = findBySerial(p, k.list, k.serial, field(*film, k.serial));
      // Only a member whose end time equals the film's old one is released; a different end time
      // does not come from this stage and stays.
      if (!staff || field(*staff, "status_time") != end) continue;
      (*staff)["status_time"] = c.world.now();
      addToUpdate(c.cmd, k.update, *staff);
    }
    return rt::Value(true);
  };
  t["Vr_film.clean_film_produce_status_time"] = [](Call& c) {
    Player& p = c.player();
    const std::int64_t sn = c.arg(0).toInt();
    nlohmann::json* run = findBySerial(p, "film_produce", "produce_sn", sn);
    if (!run) throw kNoProcess;
    pay(c, p, field(*run, "event_time"), burnOfTutorial(c.world, p, *run));
    // The client adds the run's CDs to the film itself, so the reply carries no film.
    if (nlohmann::json* film = findBySerial(p, "film_list", "film_sn", field(*run, "film_sn"))) {
      const char* stock = field(*run, "produce_type") == 1 ? "ordinary_quantity" : "paramount_quantity";
      (*film)[stock] = field(*film, stock) + field(*run, "produce_quantity");
    }
    // The run leaves the list last, since `run` points into it and is read up to here.
    nlohmann::json& runs = p.list("film_produce");
    for (auto it = runs.begin(); it != runs.end(); ++it)
      if (field(*it, "produce_sn") == sn) {
        runs.erase(it);
        break;
      }
    return rt::Value(true);
  };
  t["Vr_work.clean_work_status_time"] = [](Call& c) {
    Player& p = c.player();
    nlohmann::json* job = findBySerial(p, "work_list", "work_sn", c.arg(0).toInt());
    if (!job) throw kNoProcess;
    pay(c, p, field(*job, "end_time"), currentQuest(p) == kWorkQuest);
    // The copy outlives the erase inside completeJob; what `job` points to does not.
    const nlohmann::json done = *job;
    completeJob(c.world, p, c.cmd, done);
    return rt::Value(true);
  };
  t["Vr_search.clean_search_status_time"] = [](Call& c) {
    Player& p = c.player();
    nlohmann::json* search = findBySerial(p, "search_list", "search_sn", c.arg(0).toInt());
    if (!search) throw kNoProcess;
    pay(c, p, field(*search, "status_time"), currentQuest(p) == kSearchQuest);
    (*search)["status_time"] = c.world.now();
    addToUpdate(c.cmd, "update_search", *search);
    // Called once the end time is set to now, so endSearch is given a search that is already over.
    endSearch(c.world, p, *search, c.cmd);
    return rt::Value(true);
  };
  t["Vr_player.clean_upgrade_status_time"] = [](Call& c) {
    Player& p = c.player();
    const std::int64_t k = c.arg(0).toInt();
    if (k < 1 || k > 5) throw kNoProcess;
    // The field is "department1_uptime" to "department5_uptime". foldUpgrade leaves 0 there, so a
    // department with no upgrade under way is refused as ended.
    pay(c, p, p.record.get("department" + std::to_string(k) + "_uptime").toInt(), false);
    // Done now, as if its end time had passed.
    foldUpgrade(p, static_cast<int>(k), c.cmd);
    return rt::Value(true);
  };
  t["Vr_work.finish_work"] = [](Call& c) {
    Player& p = c.player();
    // Idempotent: a job already reported, unknown or still running changes nothing.
    nlohmann::json* job = findBySerial(p, "work_list", "work_sn", c.arg(0).toInt());
    // A job that ends exactly now counts as over here, while pay() refuses it, so at any one
    // moment only one of the two calls can settle a job.
    if (job && field(*job, "end_time") <= c.world.now()) {
      const nlohmann::json done = *job;
      completeJob(c.world, p, c.cmd, done);
    }
    return rt::Value(true);
  };
}

}  // namespace standin
