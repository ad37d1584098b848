#pragma once
// The stand-in's player state on disk, so that accounts, roles, companies and quests survive a
// restart: read once at start, written whole and atomically after every change.

#include <nlohmann/json.hpp>
#include <string>

#include "standin/World.h"

namespace standin {

class StateFile {
 public:
  explicit StateFile(std::string path) : path_(std::move(path)) {}

  // Reads the state into an empty `world`. A missing file leaves it empty; a damaged one is
  // renamed to "<file>.damaged" (or ".damaged.N" when taken) with a log line, and the world starts empty.
  void load(World& world);
  // Writes the state when it differs from what was last read or written. Returns false, with a
  // log line, when the file could not be written; the server keeps running either way.
  bool save(const World& world);

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string written_;
};

// The state as text, and back; fromText leaves `world` unchanged and says why when the text is
// not a state.
std::string stateText(const World& world);
bool stateFromText(World& world, const std::string& text, std::string& why);

rt::Value jsonToValue(const nlohmann::json& j);
nlohmann::json valueToJson(const rt::Value& v);

}  // namespace standin
