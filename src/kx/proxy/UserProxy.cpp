/*
 * Fills the account and player records from one player-info reply, then derives limits from them
 * and from the counters that op() writes. Department levels are worked out from playerVO and the
 * device clock on each call, so a limit can rise between two calls with no update arriving.
 * Counters and lists are public fields, which is why limits are computed on request and not
 * cached. One key table drives both op() and clearCounters().
 */
#include "kx/proxy/UserProxy.h"

#include <array>
#include <string_view>

#include "kx/proxy/util/DepartmentUtil.h"
#include "kx/proxy/util/IntRange.h"

namespace {

struct Counter {
  std::string_view key;
  int UserProxy::*field;
};

// The array size must equal the number of rows. With a size too large, the spare entries would
// hold a null member pointer, and clearCounters() would write through it.
constexpr std::array<Counter, 16> kCounters{{
    {"2", &UserProxy::filmCon},
    {"3", &UserProxy::buyFilmCon},
    {"4", &UserProxy::workCon},
    {"5", &UserProxy::buyWorkCon},
    {"6", &UserProxy::hdCdCon},
    {"7", &UserProxy::buyHdCdCon},
    {"8", &UserProxy::gambleCon},
    {"9", &UserProxy::everyDayCon},
    {"10", &UserProxy::vip1Con},
    {"11", &UserProxy::vip2Con},
    {"12", &UserProxy::vip3Con},
    {"13", &UserProxy::vip4Con},
    {"14", &UserProxy::vip5Con},
    {"15", &UserProxy::vip6Con},
    {"16", &UserProxy::vip7Con},
    {"17", &UserProxy::vip8Con},
}};

struct Limits {
  int films, jobs, placements, directors, scenarists, actors, scouts;
};

// By the president's office level 1 to 10.
constexpr std::array<Limits, 10> kLimits{{
    {3, 14, 2, 1, 1, 2, 1},
    {4, 24, 4, 2, 2, 4, 2},
    {6, 34, 6, 2, 2, 4, 2},
    {7, 44, 8, 3, 3, 6, 3},
    {7, 54, 10, 3, 3, 6, 3},
    {8, 64, 12, 4, 4, 8, 4},
    {9, 74, 14, 4, 4, 8, 4},
    {10, 84, 16, 5, 5, 10, 5},
    {11, 94, 18, 5, 5, 10, 5},
    {12, 104, 20, 6, 6, 12, 6},
}};

// Purchasable extra quotas by VIP level 0 to 8.
constexpr std::array<std::array<int, 3>, 9> kBuy{{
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

// Adds in 64 bits before clamping, so a huge bought quota cannot overflow int.
int plus(int a, int b) { return kxrange::clampInt(std::int64_t{a} + b); }

}  // namespace

// Only the clock's address is kept, so the clock must outlive this proxy.
UserProxy::UserProxy(const rt::Value& playerInfo, const rt::Clock& deviceClock) : UserProxy(playerInfo) {
  deviceClock_ = &deviceClock;
}

// userVO_ is created in the initialiser list because copyFields writes into it. The proxy's data
// shares that record, so edits made through userVO() show there too.
UserProxy::UserProxy(const rt::Value& playerInfo) : rt::Proxy(NAME), userVO_(std::make_shared<UserVO>()) {
  rt::copyFields(playerInfo, *userVO_);
  setData(rt::Any(userVO_));
  rt::copyFields(playerInfo, playerVO);
}

void UserProxy::op(const rt::Value& block) {
  const rt::Value counts = block.get("update_op");
  counts.forEach([this](const std::string& key, const rt::Value& v) {
    for (const Counter& c : kCounters)
      if (c.key == key) {
        // The value replaces the counter and is not added to it; counters whose keys are missing
        // from the map keep their old value.
        this->*c.field = v.toInt();
        break;
      }
  });
  // Sent after the loop, so receivers read the counters with the whole block applied.
  sendNotification(LEFT_SHOW_INFO);
}

std::int64_t UserProxy::deviceMs() const { return deviceClock_ ? deviceClock_->wallMs() : ModelClock::deviceMs(); }

int UserProxy::presidentLevel() const { return DepartmentUtil::presidentLevel(playerVO, deviceMs()); }

int UserProxy::productLevel() const { return DepartmentUtil::productLevel(playerVO, deviceMs()); }

// The order must match SetIndex, since setLimit() indexes the result with it. At office level 3
// with buyFilmCon 2, the film limit is 6 + 2 = 8.
std::vector<int> UserProxy::setArr() const {
  const int level = presidentLevel();
  if (level < 1 || level > static_cast<int>(kLimits.size())) return {};
  const Limits& l = kLimits[static_cast<std::size_t>(level - 1)];
  return {plus(l.films, buyFilmCon),
          plus(l.jobs, buyWorkCon),
          plus(l.placements, buyHdCdCon),
          l.directors,
          l.scenarists,
          l.actors,
          l.scouts};
}

std::optional<int> UserProxy::setLimit(SetIndex index) const {
  const std::vector<int> limits = setArr();
  // An empty setArr() makes this true for any index, so callers must read nullopt as no limit and
  // not as zero.
  if (index >= limits.size()) return std::nullopt;
  return limits[index];
}

// VIP 3 with 4 jobs already bought gives 10 + 4 = 14 jobs. A VIP level outside the table gives
// zeros, leaving out even what was bought.
std::vector<int> UserProxy::buyNumber() const {
  const int vip = playerVO.vip;
  if (vip < 0 || vip >= static_cast<int>(kBuy.size())) return {0, 0, 0};
  const auto& b = kBuy[static_cast<std::size_t>(vip)];
  return {plus(b[0], buyFilmCon), plus(b[1], buyWorkCon), plus(b[2], buyHdCdCon)};
}

int UserProxy::productFilmMax() const { return kxrange::clampInt(10 + 4 * std::int64_t{productLevel()}); }

int UserProxy::cdWriterCount() const { return productLevel() >= 11 ? 3 : 2; }

int UserProxy::makeGoodsMax() const { return kxrange::clampInt(1000 + 250 * std::int64_t{productLevel()}); }

int UserProxy::makeHightGoodsMax() const { return plus(5, productLevel()); }

// Adds type 1 runs in filmProduceList to the ordinary stock of the films: a run of 200 and a film
// holding 300 give 500. List entries must not be null, as they are dereferenced unchecked.
int UserProxy::makingGoodsCount() const {
  std::int64_t sum = 0;
  for (const auto& p : filmProduceList)
    if (p->produce_type == 1) sum += p->produce_quantity;
  for (const auto& f : filmList) sum += f->ordinary_quantity;
  return kxrange::clampInt(sum);
}

int UserProxy::makingHightGoodsCount() const {
  std::int64_t sum = 0;
  // Any type other than 1 counts here, so each run falls into exactly one of the two sums.
  for (const auto& p : filmProduceList)
    if (p->produce_type != 1) sum += p->produce_quantity;
  for (const auto& f : filmList) sum += f->paramount_quantity;
  return kxrange::clampInt(sum);
}

// Clearing drops only the lists' own references, so a record held elsewhere stays valid. The
// bought counters keep raising setArr() until op() or clearCounters() changes them.
void UserProxy::reset() {
  actorList.clear();
  directorList.clear();
  playbroadcastList.clear();
  filmList.clear();
  filmProduceList.clear();
  playerSellList.clear();
  itemList.clear();
  newsList.clear();
  questList.clear();
  scenaristList.clear();
  searchList.clear();
  searcherList.clear();
  workList.clear();
  resultList.clear();
  filmCon = 0;
  workCon = 0;
  hdCdCon = 0;
  gambleCon = 0;
}

// Unlike op(), this sends no notification, so a view showing the counters is not told.
void UserProxy::clearCounters() {
  for (const Counter& c : kCounters) this->*c.field = 0;
}
