/*
 * Takes a new player from a name to a company: it draws random names, checks the chosen ones,
 * writes first the role and then the company into the player's record, and hands out the lists a
 * game starts with. The record itself fixes the order: create_role works only while player_name is
 * empty, create_company only once that is filled and company_name is still empty. Both make their
 * checks before the first write and report the fields they set through c.cmd.
 */
#include "standin/PlayerCalls.h"

#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "standin/Records.h"
#include "standin/StateFile.h"
#include "standin/Updates.h"

namespace standin {

namespace {

constexpr int kNameMin = 4;
constexpr int kNameMax = 16;

constexpr std::array kSurnames{"陈", "李", "张", "黄", "何", "林", "周", "梁",
                               "吴", "刘", "郑", "谭", "罗", "冯", "邓"};
constexpr std::array kMaleNames{"家明", "志强", "国华", "伟文", "子健", "振邦", "浩然", "俊杰", "永康", "德华"};
constexpr std::array kFemaleNames{"美玲", "慧琳", "淑仪", "嘉欣", "婉君", "雪儿", "丽珍", "芷晴", "凤仪", "秀文"};
constexpr std::array kCompanyHeads{"嘉禾", "金星", "新艺", "天映", "东方", "银河", "南华", "大光明", "星辉", "永盛"};
constexpr std::array kCompanyTails{"影业", "电影", "影视", "制片", "娱乐"};

// n must not be 0, as it is the divisor; the callers pass the sizes of the fixed name lists.
std::size_t randomIndex(std::size_t n) {
  unsigned int r = 0;
  if (RAND_bytes(reinterpret_cast<unsigned char*>(&r), sizeof r) != 1) throw std::runtime_error("no random bytes");
  return r % n;
}

template <class List>
const char* pick(const List& list) {
  return list[randomIndex(list.size())];
}

// A random name not yet used by any player in `key`; gives up after a few tries, as names may
// also be typed. A name a test scripted under `what` comes first, as it stands.
std::string randomUnused(World& world, const char* what, const char* key, const std::function<std::string()>& make) {
  if (std::optional<nlohmann::json> scripted = world.takeScripted(what))
    return scripted->is_string() ? scripted->get<std::string>() : scripted->dump();
  // One draw and up to 20 more: if all 21 names are taken, the last is returned although it is in
  // use, and checkName refuses it when it is submitted.
  std::string name = make();
  for (int i = 0; i < 20 && world.nameTaken(key, name); ++i) name = make();
  return name;
}

void checkName(World& world, const char* key, const std::string& name, const char* takenMsg) {
  int n = nameLength(name);
  // The length is tested first, so a name that is both too short and taken gets code 2. As
  // nameLength counts, the limits are 4 to 16 ASCII letters or 2 to 8 Chinese characters.
  if (n < kNameMin || n > kNameMax) throw CallError{2, "PHP:名字长度应为4到16个字符"};
  if (world.nameTaken(key, name)) throw CallError{1, takenMsg};
}

rt::Value updatePlayer(const Player& p, std::initializer_list<const char*> keys) {
  rt::Value u = rt::Value::object();
  for (const char* k : keys) u.set(k, p.record.get(k));
  rt::Value cmd = rt::Value::object();
  cmd.set("update_player", u);
  return cmd;
}

}  // namespace

rt::Value monthCounters(const Player& p) {
  rt::Value counters = rt::Value::object();
  // The keys "2" to "17" are all present in the reply: a counter that is absent from p.op or is no
  // number goes out as 0.
  for (int i = 2; i <= 17; ++i) {
    std::string k = std::to_string(i);
    auto it = p.op.find(k);
    counters.set(k, it != p.op.end() && it->is_number() ? rt::Value(it->get<std::int64_t>()) : rt::Value(0));
  }
  return counters;
}

rt::Value startLists(World& world, const Player& p) {
  rt::Value d = rt::Value::object();
  for (const ListKind& kind : listKinds()) {
    auto it = p.lists.find(kind.key);
    // A kind the player has no list for is still sent, as an empty array.
    d.set(kind.key, it != p.lists.end() ? jsonToValue(*it) : rt::Value::array());
  }
  rt::Value op = rt::Value::object();
  op.set("update_op", monthCounters(p));
  d.set("player_op", op);
  d.set("quest_list", p.quests);
  d.set("server_start", world.serverStart());
  return d;
}

int nameLength(const std::string& utf8) {
  int n = 0;
  for (unsigned char c : utf8) {
    // A byte of the form 10xxxxxx continues a character and adds nothing, so the three bytes of
    // "陈" count 2 and "a陈" counts 3.
    if (c < 0x80)
      n += 1;
    else if ((c & 0xC0) != 0x80)
      n += 2;  // the lead byte of a wider character
  }
  return n;
}

void addPlayerCalls(HandlerTable& t) {
  t["Vr_player.random_name"] = [](Call& c) {
    // Only the value 2 asks for a female name; anything else gets a male one.
    bool female = c.arg(0).toInt() == 2;
    return rt::Value(randomUnused(c.world, "name", "player_name", [female] {
      return std::string(pick(kSurnames)) + (female ? pick(kFemaleNames) : pick(kMaleNames));
    }));
  };
  t["Vr_player.random_company"] = [](Call& c) {
    return rt::Value(randomUnused(c.world, "company", "company_name",
                                  [] { return std::string(pick(kCompanyHeads)) + pick(kCompanyTails); }));
  };
  t["Vr_player.create_role"] = [](Call& c) {
    Player& p = c.player();
    if (!p.record.get("player_name").toString().empty()) throw CallError{4, "PHP:角色已经创建"};
    std::string name = c.arg(0).toString();
    int sex = c.arg(1).toInt(), origin = c.arg(2).toInt();
    if (sex != 1 && sex != 2) throw CallError{2, "PHP:性别无效"};
    if (origin < 1 || origin > 4) throw CallError{2, "PHP:形象无效"};
    checkName(c.world, "player_name", name, "PHP:该名字已被使用");
    p.record.set("player_name", name);
    p.record.set("sex", sex);
    p.record.set("origin_id", origin);
    mergeUpdate(c.cmd, updatePlayer(p, {"player_name", "sex", "origin_id"}));
    return rt::Value(true);
  };
  t["Vr_player.create_company"] = [](Call& c) {
    Player& p = c.player();
    if (p.record.get("player_name").toString().empty()) throw CallError{4, "PHP:请先创建角色"};
    if (!p.record.get("company_name").toString().empty()) throw CallError{4, "PHP:公司已经创建"};
    std::string name = c.arg(0).toString();
    int city = c.arg(1).toInt();
    if (city < 1) throw CallError{2, "PHP:城市无效"};
    checkName(c.world, "company_name", name, "PHP:该公司名已被使用");
    p.record.set("company_name", name);
    p.record.set("city_id", city);
    p.record.set("create_time", c.world.now());
    mergeUpdate(c.cmd, updatePlayer(p, {"company_name", "city_id", "create_time"}));
    // Comes last, when the record already holds the company's name, city and creation time.
    foundCompany(c.world, p, c.cmd);
    return rt::Value(true);
  };
  t["Vr_player.get_player_init"] = [](Call& c) { return startLists(c.world, c.player()); };
}

}  // namespace standin
