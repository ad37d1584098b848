#pragma once
// What the film department's screens and rows share: the player model, the films of one
// status, the staff who are idle, the rows of the type and theme tables in id order, and the
// texts several rows write alike.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kx/proxy/VOList.h"
#include "kx/proxy/vo/ActorVO.h"
#include "kx/proxy/vo/DirectorVO.h"
#include "kx/proxy/vo/FilmThemeDB.h"
#include "kx/proxy/vo/FilmTypeDB.h"
#include "kx/proxy/vo/FilmVO.h"
#include "kx/proxy/vo/ScenaristVO.h"
#include "runtime/core/Any.h"

class UserProxy;
class UIText;

namespace filmscreens {

std::shared_ptr<UserProxy> user();

// The films of that status in list order.
std::shared_ptr<VOList<FilmVO>> films(const UserProxy& user, int status);
// The last film of that status in list order; null when none.
std::shared_ptr<FilmVO> lastFilm(const UserProxy& user, int status);

std::shared_ptr<VOList<ScenaristVO>> idleScenarists(const UserProxy& user);
std::shared_ptr<VOList<ActorVO>> idleActors(const UserProxy& user);
std::shared_ptr<VOList<DirectorVO>> idleDirectors(const UserProxy& user);

std::vector<FilmTypeDB> typeRows();
std::vector<FilmThemeDB> themeRows();
// A wizard button's row may be chosen: its need_level is set and the president's office has
// reached it. A need_level of 0 keeps the row closed at every level.
bool opened(int needLevel, int presidentLevel);

// The kinds 1 to 4 of the two highest values, ties in kind order, each named by `names`
// (kind 1 first) and joined by "、".
std::string goodAt(const std::array<int, 4>& values, const std::array<std::string, 4>& names);

// The whole text of a field in one colour (0xRRGGBB).
void setColor(UIText& text, std::uint32_t color);
// Today on the device, or a time in seconds, as year-month-day.
std::string dateText(std::int64_t seconds);

void show(const char* name, rt::Any data = {});
void hide(const char* name);

}  // namespace filmscreens
