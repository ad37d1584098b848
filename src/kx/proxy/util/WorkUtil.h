#pragma once
// The studio's part-time job rules the client shows before a start: the gains of one
// repetition, how many repetitions the actor's stamina allows, the typed count, the level each
// job level needs and the default actor of the set-up screen.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "kx/proxy/VOList.h"
#include "kx/proxy/util/TableRows.h"
#include "kx/proxy/vo/ActorVO.h"
#include "kx/proxy/vo/LevelParamDB.h"
#include "kx/proxy/vo/WorkDB.h"

class WorkUtil {
 public:
  static constexpr const char* DEFAULT_ACTOR = "user_default_actor";

  struct Gains {
    int exp = 0;
    int money = 0;
    int proficiency = 0;
    bool operator==(const Gains&) const = default;
  };

  // One repetition's gains for an actor of `level`; experience and money are 0 where the
  // level's row is missing or a divisor is 0.
  template <class Table>
  static Gains gains(int level, const WorkDB& work, const Table& levelParams) {
    const LevelParamDB* row = tablerows::findKeyed(levelParams, &LevelParamDB::level, level);
    return gains(level, row ? row->param : 0.0, work);
  }
  static Gains gains(int level, double param, const WorkDB& work);
  static int proficiency(int workType);

  // floor(stamina / need); 0 when a repetition needs no stamina or the actor has none.
  static int maxCount(int stamina, int needHp);
  // The integer at the start of the text (0 when none), held to 32 bits rather than wrapped.
  static int readCount(std::string_view text);
  // The job level's actor level need is met (level 2: 10, level 3: 30).
  static bool levelAllowed(int workType, int level);

  // The stored value for an actor serial, and the serial read back from it.
  static std::string storedValue(int playerId, int actorSn);
  static std::optional<int> storedActor(std::string_view value);
  // The stored actor when idle, else the idle actor of the highest level (the first of equals).
  static std::shared_ptr<ActorVO> defaultActor(const VOList<ActorVO>& actors, std::optional<int> storedSn,
                                               std::int64_t deviceMs);
};
