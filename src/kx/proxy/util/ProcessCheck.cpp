/*
 * Tests the player's data in a fixed order, which decides the reason shown when several apply:
 * script writing looks at the process limit second, shooting looks at it last, and part-time work
 * looks only at its monthly limit. Nothing is reserved or changed, so a pass describes just the
 * moment of the call.
 */
#include "kx/proxy/util/ProcessCheck.h"

#include <algorithm>

#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/ActorStatus.h"
#include "kx/proxy/type/DirectoryStatus.h"
#include "kx/proxy/type/FilmStatus.h"
#include "kx/proxy/util/ActorUtil.h"
#include "kx/proxy/util/DirectoryUtil.h"

namespace {

// Null entries never match here, though they still count in the callers' size and empty tests.
bool anyFilmIn(const UserProxy& user, int status) {
  return std::ranges::any_of(user.filmList, [status](const auto& f) { return f && f->status == status; });
}

// Outside levels 1 to 10 there is no monthly limit to reach; the server still decides.
bool reached(int used, std::optional<int> limit) { return limit && used >= *limit; }

}  // namespace

bool ProcessCheck::full(const UserProxy& user) { return user.triggerList.size() >= MAX_PROCESSES; }

std::string ProcessCheck::scriptWriting(const UserProxy& user) {
  if (user.scenaristList.empty()) return "@ui.main_icon_scenarist_1";
  if (full(user)) return FULL;
  if (anyFilmIn(user, FilmStatus::SCRIPT_EDITOR)) return "@ui.main_icon_scenarist_2";
  return {};
}

std::string ProcessCheck::shooting(const UserProxy& user, std::int64_t deviceMs, std::int64_t serverMs) {
  // Compares by value whatever the signedness of the limit; with a plain >= a negative limit could
  // convert to a huge one and never be reached.
  if (std::cmp_greater_equal(user.filmList.size(), user.productFilmMax())) return "@ui.main_icon_film_1";
  if (anyFilmIn(user, FilmStatus::FILM_PLAY)) return "@ui.main_icon_film_2";
  if (user.actorList.empty() || user.directorList.empty()) return "@ui.main_icon_film_3";
  // The empty lists were ruled out above, so this failure means that staff exist but none is idle,
  // and it gets its own text. One idle actor and one idle director are enough.
  const bool idleActor = std::ranges::any_of(user.actorList, [deviceMs](const auto& a) {
    return a && ActorUtil::getStatus(*a, deviceMs) == ActorStatus::NORMAL;
  });
  if (!idleActor) return "@ui.main_icon_film_4";
  const bool idleDirector = std::ranges::any_of(user.directorList, [serverMs](const auto& d) {
    return d && DirectoryUtil::getStatus(*d, serverMs) == DirectoryStatus::NORMAL;
  });
  if (!idleDirector) return "@ui.main_icon_film_5";
  if (reached(user.filmCon, user.setLimit(UserProxy::SET_FILM))) return "@ui.main_icon_film_6";
  if (full(user)) return FULL;
  return {};
}

std::string ProcessCheck::partTimeWork(const UserProxy& user) {
  if (reached(user.workCon, user.setLimit(UserProxy::SET_WORK))) return "@ui.main_icon_film_7";
  return {};
}
