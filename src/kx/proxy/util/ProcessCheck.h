#pragma once
// The checks made before the company starts a timed process: the icon bar's script writing,
// shooting and part-time work, and the film hub's write and shoot buttons. Each gives the text
// reference of the first check that fails, or "" when the action may go on.

#include <cstdint>
#include <string>

#include "kx/proxy/util/ModelClock.h"

class UserProxy;

class ProcessCheck {
 public:
  static constexpr const char* FULL = "@ui.film_error";
  static constexpr std::size_t MAX_PROCESSES = 5;

  static bool full(const UserProxy& user);
  static std::string scriptWriting(const UserProxy& user);
  // Actors are idle by the device clock, directors by the server clock (milliseconds).
  static std::string shooting(const UserProxy& user, std::int64_t deviceMs, std::int64_t serverMs);
  static std::string shooting(const UserProxy& user) {
    return shooting(user, ModelClock::deviceMs(), ModelClock::serverMs());
  }
  static std::string partTimeWork(const UserProxy& user);
};
