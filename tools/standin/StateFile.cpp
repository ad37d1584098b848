/*
 * Turns the whole world into JSON text and back, and keeps that text in a file. Saving builds the
 * text, compares it with the last text known to be on disk, and replaces the file only if they
 * differ. Loading parses into a scratch world and hands its contents over once every check has
 * passed; text that fails is moved aside under another name. Values of the script runtime pass
 * through a pair of converters in both directions, while lists and counters are already JSON and
 * are stored as they are.
 */
#include "standin/StateFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace standin {

namespace {

using Json = nlohmann::json;
// Written into each state and demanded on reading: raising it makes existing files count as
// damaged unless stateFromText learns to accept the old number.
constexpr int kFormat = 1;

void logLine(const std::string& s) { std::fprintf(stderr, "standin: %s\n", s.c_str()); }

// A single write may take only part of the data: if 4 of 10 bytes go out, the next round offers
// the remaining 6. An interrupted call is retried, and a result of 0 counts as failure, so the
// loop cannot spin without progress.
bool writeAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Temp file in the same folder, flushed to disk, then renamed over the old file: a reader sees
// the old state or the new one, never a part.
bool writeAtomically(const std::string& path, const std::string& data, std::string& why) {
  std::string tmp = path + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);  // holds password hashes
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  // The flush must come before the rename; otherwise a crash could leave the final name on a file
  // whose contents never reached the disk.
  bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
  // Taken before close, which may overwrite errno.
  if (!ok) why = std::strerror(errno);
  // The descriptor is closed in either case, since close stands first in the condition; testing
  // `ok` after it keeps the first failure's reason.
  if (::close(fd) != 0 && ok) {
    ok = false;
    why = std::strerror(errno);
  }
  if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
    ok = false;
    why = std::strerror(errno);
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  // Flushing the folder makes the rename itself last through a crash. It is best effort, because
  // the new file is already in place. A bare file name has an empty parent, hence ".".
  std::string dir = std::filesystem::path(path).parent_path().string();
  int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

}  // namespace

rt::Value jsonToValue(const Json& j) {
  if (j.is_boolean()) return j.get<bool>();
  // Must precede the is_number() test, which is also true for integers and would turn them into
  // doubles.
  if (j.is_number_integer()) return rt::Value(j.get<std::int64_t>());
  if (j.is_number()) return j.get<double>();
  if (j.is_string()) return j.get<std::string>();
  if (j.is_array()) {
    rt::Value a = rt::Value::array();
    for (const auto& x : j) a.push(jsonToValue(x));
    return a;
  }
  if (j.is_object()) {
    rt::Value o = rt::Value::object();
    for (const auto& [k, x] : j.items()) o.set(k, jsonToValue(x));
    return o;
  }
  return rt::Value::null();
}

Json valueToJson(const rt::Value& v) {
  switch (v.type()) {
    case rt::Value::Type::Bool:
      return v.toBool();
    case rt::Value::Type::Int:
      return v.toInt();
    case rt::Value::Type::Double:
      return v.toNumber();
    case rt::Value::Type::String:
      return *v.asString();
    case rt::Value::Type::Array:
      // Only an array without keyed entries can be a JSON array. One with keyed entries falls
      // through and is written as an object, so jsonToValue reads it back as an object, as it does
      // a Dict.
      if (v.asArray()->assoc.empty()) {
        Json a = Json::array();
        for (const rt::Value& x : v.asArray()->dense) a.push_back(valueToJson(x));
        return a;
      }
      [[fallthrough]];
    case rt::Value::Type::Object:
    case rt::Value::Type::Dict: {
      Json o = Json::object();
      v.forEach([&](const std::string& k, const rt::Value& x) { o[k] = valueToJson(x); });
      return o;
    }
    default:
      return nullptr;
  }
}

// JSON objects keep their keys sorted, so the member order written here does not affect the text;
// save relies on equal states giving equal text.
std::string stateText(const World& world) {
  Json accounts = Json::array();
  for (const auto& [name, a] : world.accounts.all())
    accounts.push_back({{"id", a.id}, {"name", a.name}, {"salt", a.salt}, {"hash", a.hash}, {"session", a.session}});
  Json players = Json::array();
  for (const auto& [id, p] : world.players())
    players.push_back({{"player_id", p.playerId},
                       {"account", p.accountId},
                       {"server_id", p.serverId},
                       {"login_session", p.loginSession},
                       {"record", valueToJson(p.record)},
                       {"quests", valueToJson(p.quests)},
                       {"lists", p.lists},
                       {"op", p.op}});
  Json j = {{"format", kFormat},      {"server_start", world.serverStart()},
            {"accounts", accounts},   {"players", players},
            {"common", world.common}, {"next_serial", world.serialMark()}};
  return j.dump(1);
}

bool stateFromText(World& world, const std::string& text, std::string& why) {
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    why = "not JSON";
    return false;
  }
  // Filled in place of `world`, so an early return or an exception halfway through the players
  // discards everything read so far.
  World read;
  try {
    if (j.at("format").get<int>() != kFormat) {
      why = "unknown format";
      return false;
    }
    read.setServerStart(j.at("server_start").get<std::int64_t>());
    for (const Json& a : j.at("accounts")) {
      Account acc;
      acc.id = a.at("id").get<std::string>();
      acc.name = a.at("name").get<std::string>();
      acc.salt = a.at("salt").get<std::string>();
      acc.hash = a.at("hash").get<std::string>();
      acc.session = a.at("session").get<std::string>();
      read.accounts.restore(std::move(acc));
    }
    for (const Json& x : j.at("players")) {
      Player p;
      p.playerId = x.at("player_id").get<int>();
      p.accountId = x.at("account").get<std::string>();
      p.serverId = x.at("server_id").get<std::string>();
      p.loginSession = x.at("login_session").get<std::string>();
      // Checked by hand because jsonToValue accepts every kind of JSON and would not throw on a
      // wrong one.
      if (!x.at("record").is_object() || !x.at("quests").is_array()) {
        why = "a player without record or quests";
        return false;
      }
      p.record = jsonToValue(x.at("record"));
      p.quests = jsonToValue(x.at("quests"));
      // Lists, counters and the common world came later: a state without them is still good.
      p.lists = x.value("lists", Json::object());
      p.op = x.value("op", Json::object());
      // The defaults above cover only absent keys; a value of another kind comes through unchanged
      // and has to be refused here.
      if (!p.lists.is_object() || !p.op.is_object()) {
        why = "a player whose lists or counters are no map";
        return false;
      }
      for (const auto& [key, list] : p.lists.items())
        if (!list.is_array()) {
          why = "a player's " + key + " is no list";
          return false;
        }
      read.restorePlayer(std::move(p));
    }
    read.common = j.value("common", Json::object());
    if (!read.common.is_object()) {
      why = "a common world that is no map";
      return false;
    }
    // The file holds the serial mark itself and noteSerial is given the number before it: 42 is
    // passed as 41, and a state without the key passes 0.
    read.noteSerial(j.value("next_serial", std::int64_t{1}) - 1);
  } catch (const Json::exception& e) {
    why = e.what();
    return false;
  }
  // No check follows from here on. The accounts and the common world are replaced, but players are
  // added one by one and none is removed, so the result matches the file only if `world` held no
  // players.
  world.accounts = std::move(read.accounts);
  world.setServerStart(read.serverStart());
  for (const auto& [id, p] : read.players()) world.restorePlayer(p);
  world.common = std::move(read.common);
  world.noteSerial(read.serialMark() - 1);
  return true;
}

void StateFile::load(World& world) {
  std::ifstream in(path_, std::ios::binary);
  if (!in) return;  // no state yet: a fresh start
  std::stringstream buf;
  buf << in.rdbuf();
  std::string why;
  if (stateFromText(world, buf.str(), why)) {
    // Remembering the exact file text lets the first save of an unchanged world skip the disk.
    written_ = buf.str();
    return;
  }
  // An earlier damaged file stays where it was set aside.
  std::string aside = path_ + ".damaged";
  for (int i = 1; std::filesystem::exists(aside); ++i) aside = path_ + ".damaged." + std::to_string(i);
  // Whether or not the rename works, `written_` stays empty, so the next save does write.
  if (std::rename(path_.c_str(), aside.c_str()) == 0)
    logLine("state file " + path_ + " is damaged (" + why + "); set aside as " + aside + ", starting fresh");
  else
    logLine("state file " + path_ + " is damaged (" + why + ") and could not be set aside; starting fresh");
}

bool StateFile::save(const World& world) {
  std::string text = stateText(world);
  if (text == written_) return true;
  std::string why;
  if (!writeAtomically(path_, text, why)) {
    logLine("cannot write state file " + path_ + ": " + why);
    return false;
  }
  // Updated only after a successful write, so a failed one is tried again at the next save even if
  // the world has not changed since.
  written_ = std::move(text);
  return true;
}

}  // namespace standin
