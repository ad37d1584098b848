/*
 * Serves the VIP awards and the paid extra quotas through handlers entered in a table by method
 * name. A handler makes its checks first and throws a CallError on refusal, before anything is
 * written, so a refused call leaves the player unchanged. After the checks it changes the company
 * record and the usage counter in `op`, then calls report, which copies the new values into the
 * reply's update block.
 */
#include "standin/VipCalls.h"

#include <array>
#include <cmath>
#include <string>

#include "standin/Updates.h"

namespace standin {

namespace {

constexpr int kTopVip = 8;
// Usage counters: the daily award, the first level award (the others follow), and the bought
// quotas of each kind.
constexpr const char* kDailyCounter = "9";
constexpr int kFirstLevelCounter = 10;
// Indexed by quota number less one, as are the columns of kAllowance, so Jobs (2) uses counter
// "5". A new quota needs an entry in both.
constexpr std::array<const char*, 3> kBoughtCounter{"3", "5", "7"};
// The awards: diamonds for a level, money for a day, both growing with the level.
constexpr std::int64_t kLevelAwardGold = 100;
constexpr std::int64_t kDailyAwardMoney = 10000;
constexpr std::int64_t kMostCount = 1000;

// Rows are VIP levels from 0; columns are films, jobs and placements. Level 3 allows 10 extra
// jobs.
constexpr std::array<std::array<int, 3>, kTopVip + 1> kAllowance{{
    {0, 0, 0},
    {1, 4, 1},
    {2, 6, 1},
    {3, 10, 2},
    {4, 14, 2},
    {5, 18, 3},
    {6, 24, 4},
    {7, 28, 5},
    {8, 30, 6},
}};

const CallError kNoVip{1, "PHP:您还不是VIP，无法领取"};
const CallError kWrongLevel{1, "PHP:只能领取当前VIP等级的礼包"};
const CallError kLevelTaken{2, "PHP:该VIP等级的礼包已经领取"};
const CallError kDailyTaken{2, "PHP:今日的VIP福利已经领取"};
const CallError kBadCount{1, "PHP:购买次数不正确"};
const CallError kOverAllowance{3, "PHP:超出VIP等级可购买的次数"};
const CallError kNoGold{4, "PHP:钻石不足"};

// A counter that is absent or not a number reads as 0, so a player needs no prepared counters.
std::int64_t counter(const Player& p, const std::string& key) {
  auto it = p.op.find(key);
  return it != p.op.end() && it->is_number() ? static_cast<std::int64_t>(it->get<double>()) : 0;
}

std::int64_t field(const Player& p, const char* key) { return p.record.get(key).toInt(); }

// The changed counter and company fields in the reply's update block.
void report(Call& c, const Player& p, const std::string& op, std::initializer_list<const char*> fields) {
  // Values are read back from the player, so this must run after the changes are made.
  rt::Value counters = rt::Value::object();
  counters.set(op, counter(p, op));
  rt::Value company = rt::Value::object();
  for (const char* k : fields) company.set(k, p.record.get(k));
  rt::Value block = rt::Value::object();
  block.set("update_op", counters);
  block.set("update_player", company);
  mergeUpdate(c.cmd, block);
}

int vipOf(const Player& p) {
  const std::int64_t vip = field(p, "vip");
  if (vip < 1 || vip > kTopVip) throw kNoVip;
  return static_cast<int>(vip);
}

// A whole number of purchases, sent as a number.
std::int64_t countOf(const rt::Value& v) {
  if (!v.isNumber()) throw kBadCount;
  const double n = v.toNumber();
  // NaN fails the floor comparison and infinity the upper bound, so the cast below stays in range.
  if (n != std::floor(n) || n < 1 || n > kMostCount) throw kBadCount;
  return static_cast<std::int64_t>(n);
}

rt::Value buy(Call& c, Quota quota) {
  Player& p = c.player();
  const std::int64_t count = countOf(c.arg(0));
  const std::string key = kBoughtCounter[static_cast<std::size_t>(quota) - 1];
  const std::int64_t bought = counter(p, key);
  // The level is read without vipOf, so level 0 is refused here, by its allowance of 0. With 8
  // jobs bought at level 3, 2 more pass and 3 do not.
  if (bought + count > vipAllowance(static_cast<int>(field(p, "vip")), quota)) throw kOverAllowance;
  const std::int64_t price = quotaPrice(quota, bought, count);
  const std::int64_t gold = field(p, "gold");
  if (gold < price) throw kNoGold;
  p.record.set("gold", gold - price);
  p.op[key] = bought + count;
  report(c, p, key, {"gold"});
  return rt::Value(true);
}

}  // namespace

int vipAllowance(int vip, Quota quota) {
  if (vip < 0 || vip > kTopVip) return 0;
  return kAllowance[static_cast<std::size_t>(vip)][static_cast<std::size_t>(quota) - 1];
}

std::int64_t quotaPrice(Quota quota, std::int64_t bought, std::int64_t count) {
  std::int64_t sum = 0;
  // Each purchase is priced by its own place k in the series. Two films after 2 bought are k = 3
  // and k = 4, so 100 + 200 = 300.
  for (std::int64_t k = bought + 1; k <= bought + count; ++k) {
    switch (quota) {
      case Quota::Films:
        sum += k == 1 ? 50 : k <= 3 ? 100 : k <= 5 ? 200 : k <= 7 ? 400 : 800;
        break;
      case Quota::Jobs:
        sum += k / 10 + 10;
        break;
      case Quota::Placements:
        // k / 6 is cut to a whole number before doubling, so the price is 20 up to the 5th and 22
        // from the 6th to the 11th.
        sum += k / 6 * 2 + 20;
        break;
    }
  }
  return sum;
}

void addVipCalls(HandlerTable& t) {
  t["Vr_vip.receive_level_award"] = [](Call& c) {
    Player& p = c.player();
    const int vip = vipOf(p);
    if (c.arg(0).toInt() != vip) throw kWrongLevel;
    // Level 1 uses counter "10" and level 8 uses "17", so each level's award is remembered apart.
    const std::string key = std::to_string(kFirstLevelCounter + vip - 1);
    if (counter(p, key) == 1) throw kLevelTaken;
    p.op[key] = 1;
    p.record.set("gold", field(p, "gold") + kLevelAwardGold * vip);
    report(c, p, key, {"gold"});
    return rt::Value(true);
  };
  t["Vr_vip.receive_everyday"] = [](Call& c) {
    Player& p = c.player();
    const int vip = vipOf(p);
    if (counter(p, kDailyCounter) == 1) throw kDailyTaken;
    p.op[kDailyCounter] = 1;
    // Added as a floating-point number, so a fraction in the balance survives; level 3 gets 30000.
    p.record.set("money", p.record.get("money").toNumber() + static_cast<double>(kDailyAwardMoney * vip));
    report(c, p, kDailyCounter, {"money"});
    return rt::Value(true);
  };
  t["Vr_film.buy_make_film_quantity"] = [](Call& c) { return buy(c, Quota::Films); };
  t["Vr_work.buy_work_quantity"] = [](Call& c) { return buy(c, Quota::Jobs); };
  t["Vr_film.buy_broadcast_quantity"] = [](Call& c) { return buy(c, Quota::Placements); };
}

}  // namespace standin
