/*
 * Sends an actor to a job and works out what the job will pay. startWork runs its checks in order,
 * each with its own error code, and changes no actor, job or counter until the last has passed. It
 * then stores a job with its gains and end time already fixed, charges stamina, marks the actor
 * busy until that end and counts the start. The changed actor and counter go into the update
 * block, while the job itself is the return value.
 */
#include "standin/WorkCalls.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "standin/FilmCalls.h"
#include "standin/Limits.h"
#include "standin/Records.h"
#include "standin/StateFile.h"
#include "standin/Updates.h"

namespace standin {

namespace {

using Json = nlohmann::json;

constexpr int kWorking = 2;
constexpr std::int64_t kHpPeriod = 600;
constexpr std::int64_t kMostRepetitions = 1000000;
// The usage counter of the game month's job starts.
constexpr const char* kJobCounter = "4";

std::int64_t num(const Json& r, const char* key) {
  auto it = r.find(key);
  return it != r.end() && it->is_number() ? static_cast<std::int64_t>(it->get<double>()) : 0;
}

// The pointer leads into the player's own list, so edits through it are kept; it must not be used
// after actor_list grows or shrinks.
Json* actorOf(Player& p, std::int64_t sn) {
  for (Json& a : p.list("actor_list"))
    if (num(a, "actor_sn") == sn) return &a;
  return nullptr;
}

// Stamina is stored as a value and a time and worked out on reading: one point per full 600
// seconds, up to 100 plus twice the level. At level 10, 50 points stored 1500 seconds ago read as
// 52, with a top of 120. A stored time ahead of now regains nothing.
std::int64_t stamina(const Json& actor, std::int64_t now) {
  const std::int64_t most = 100 + 2 * num(actor, "level");
  const std::int64_t since = now - num(actor, "hp_update_time");
  const std::int64_t regained = since >= 0 ? since / kHpPeriod : 0;
  return std::clamp<std::int64_t>(num(actor, "hp") + regained, 0, most);
}

std::int64_t proficiencyPer(std::int64_t workType) {
  switch (workType) {
    case 1:
      return 5;
    case 2:
      return 8;
    case 3:
      return 12;
    default:
      return 0;
  }
}

std::int64_t levelNeed(std::int64_t workType) {
  if (workType == 2) return 10;
  if (workType == 3) return 30;
  return 0;
}

rt::Value startWork(Call& c) {
  Player& p = c.player();
  const Json& work = c.world.tables().row("work", c.arg(0).toInt());
  if (!work.is_object()) throw CallError{1, "PHP:该打工不存在"};
  Json* actor = actorOf(p, c.arg(1).toInt());
  if (!actor) throw CallError{2, "PHP:艺人不存在"};
  const std::int64_t now = c.world.now();
  // Busy needs both the status and an end still ahead, so an actor whose time has run out can be
  // sent again while the status still says working.
  if (num(*actor, "status") == kWorking && num(*actor, "status_time") > now) throw CallError{3, "PHP:艺人正在工作中"};
  const double asked = c.arg(2).toNumber();
  // Written as a negation so that NaN is refused as well. A fraction is cut below: 2.7 becomes 2.
  if (!(asked >= 1) || asked > kMostRepetitions) throw CallError{4, "PHP:打工次数无效"};
  const auto count = static_cast<std::int64_t>(asked);
  if (runningProcesses(c.world, p) >= c.world.tables().config("process_max", 5)) throw CallError{5, "PHP:当前进程已满"};
  if (num(p.op, kJobCounter) >= companyLimit(c.world, p, Limit::Jobs)) throw CallError{6, "PHP:本月打工次数已满"};
  const std::int64_t workType = num(work, "work_type");
  if (num(*actor, "level") < levelNeed(workType)) throw CallError{7, "PHP:艺人等级不够"};
  const std::int64_t hp = stamina(*actor, now);
  const std::int64_t needHp = num(work, "need_hp") * count;
  if (needHp > hp) throw CallError{8, "PHP:艺人体力不足"};

  const JobGains each = jobGains(c.world, num(*actor, "level"), num(work, "award_param"));
  const std::int64_t end = now + num(work, "need_time") * count;
  Json job = makeRecord(c.world.tables(), "work_list",
                        {{"work_sn", c.world.nextSerial()},
                         {"actor_sn", num(*actor, "actor_sn")},
                         {"work_id", num(work, "work_id")},
                         {"award_exp", each.exp * count},
                         {"award_proficiency", proficiencyPer(workType) * count},
                         {"award_money", each.money * count},
                         {"award_prestige", num(work, "award_prestige") * count},
                         {"end_time", end}},
                        p.playerId, now);
  // `actor` stays valid here: the lists are separate entries of a map-based object, so adding to
  // work_list does not move actor_list.
  p.list("work_list").push_back(job);
  // The stamina regained so far is banked, so that the next reading starts from now.
  (*actor)["hp"] = hp - needHp;
  (*actor)["hp_update_time"] = now;
  (*actor)["status"] = kWorking;
  (*actor)["status_time"] = end;
  addToUpdate(c.cmd, "update_actor", *actor);
  // Counts starts, not repetitions: one job of 5 repetitions adds 1.
  p.op[kJobCounter] = num(p.op, kJobCounter) + 1;
  rt::Value op = rt::Value::object();
  op.set(kJobCounter, num(p.op, kJobCounter));
  rt::Value block = rt::Value::object();
  block.set("update_op", op);
  mergeUpdate(c.cmd, block);
  return jsonToValue(job);
}

}  // namespace

JobGains jobGains(const World& world, std::int64_t level, std::int64_t awardParam) {
  const Json& row = world.tables().row("level_param", level);
  const double param = row.is_object() ? row.value("param", 0.0) : 0.0;
  if (param == 0 || awardParam == 0) return {};
  const auto l = static_cast<double>(level);
  const double x = (10 * l * l * l + 40 * l + 50) / param / static_cast<double>(awardParam);
  // Gains are rounded up to tens before startWork multiplies them by the count. At level 10 with
  // both divisors 1, x is 10450: exp is ceil(52.25) * 10 = 530 and money ceil(26.125) * 10 = 270.
  return {static_cast<std::int64_t>(std::ceil(x * 0.5 / 100)) * 10,
          static_cast<std::int64_t>(std::ceil(x * 0.25 / 100)) * 10};
}

void addWorkCalls(HandlerTable& t) { t["Vr_work.start_work"] = startWork; }

}  // namespace standin
