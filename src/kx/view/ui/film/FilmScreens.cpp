/*
 * Stateless helpers that look up the player model and the tables through AppUtil at each call, so
 * nothing here is cached between calls. The list builders return new lists that share their
 * entries with the player model: changing a film or a person found through them changes the
 * player's own. Screens are opened and closed by notifications rather than by direct calls.
 */
#include "kx/view/ui/film/FilmScreens.h"

#include <algorithm>

#include "kx/base/KXFacade.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/ActorStatus.h"
#include "kx/proxy/type/DirectoryStatus.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/type/ScenaristStatus.h"
#include "kx/proxy/util/ActorUtil.h"
#include "kx/proxy/util/DirectoryUtil.h"
#include "kx/proxy/util/ScenaristUtil.h"
#include "kx/proxy/util/TableRows.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "runtime/display/TextField.h"
#include "runtime/kit/Format.h"

namespace filmscreens {

// Null until the facade exists, so callers test the result before passing it on as a reference.
std::shared_ptr<UserProxy> user() {
  return AppUtil::facade ? AppUtil::facade->retrieveProxyAs<UserProxy>(UserProxy::NAME) : nullptr;
}

std::shared_ptr<VOList<FilmVO>> films(const UserProxy& user, int status) {
  auto out = std::make_shared<VOList<FilmVO>>();
  for (const auto& f : user.filmList)
    if (f && f->status == status) out->push_back(f);
  return out;
}

// Walks the list backwards, so the first match is the one nearest the end.
std::shared_ptr<FilmVO> lastFilm(const UserProxy& user, int status) {
  for (auto it = user.filmList.rbegin(); it != user.filmList.rend(); ++it)
    if (*it && (*it)->status == status) return *it;
  return nullptr;
}

// Whether someone is idle is worked out by getStatus at the moment of the call; the list is a
// snapshot and does not follow later changes.
std::shared_ptr<VOList<ScenaristVO>> idleScenarists(const UserProxy& user) {
  auto out = std::make_shared<VOList<ScenaristVO>>();
  for (const auto& s : user.scenaristList)
    if (s && ScenaristUtil::getStatus(*s) == ScenaristStatus::NORMAL) out->push_back(s);
  return out;
}

std::shared_ptr<VOList<ActorVO>> idleActors(const UserProxy& user) {
  auto out = std::make_shared<VOList<ActorVO>>();
  for (const auto& a : user.actorList)
    if (a && ActorUtil::getStatus(*a) == ActorStatus::NORMAL) out->push_back(a);
  return out;
}

std::shared_ptr<VOList<DirectorVO>> idleDirectors(const UserProxy& user) {
  auto out = std::make_shared<VOList<DirectorVO>>();
  for (const auto& d : user.directorList)
    if (d && DirectoryUtil::getStatus(*d) == DirectoryStatus::NORMAL) out->push_back(d);
  return out;
}

// Sorted by film_type so that the result does not depend on the table's own order; empty while no
// tables are loaded.
std::vector<FilmTypeDB> typeRows() {
  std::vector<FilmTypeDB> rows;
  if (AppUtil::db)
    for (const auto& entry : AppUtil::db->film_type()) rows.push_back(tablerows::row(entry.second));
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.film_type < b.film_type; });
  return rows;
}

std::vector<FilmThemeDB> themeRows() {
  std::vector<FilmThemeDB> rows;
  if (AppUtil::db)
    for (const auto& entry : AppUtil::db->film_theme()) rows.push_back(tablerows::row(entry.second));
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.film_theme < b.film_theme; });
  return rows;
}

bool opened(int needLevel, int presidentLevel) { return needLevel != 0 && needLevel <= presidentLevel; }

// Sorts the indexes rather than the values, so each still leads to its name. Values {5, 9, 5, 1}
// give the order 1, 0, 2, 3, so names[1] comes first and names[0] second; the stable sort lets
// index 0 win the tie with 2.
std::string goodAt(const std::array<int, 4>& values, const std::array<std::string, 4>& names) {
  std::array<int, 4> kinds{0, 1, 2, 3};
  std::stable_sort(kinds.begin(), kinds.end(), [&](int a, int b) { return values[a] > values[b]; });
  return names[kinds[0]] + "、" + names[kinds[1]];
}

// Starts from the field's present default format so that only the colour differs.
void setColor(UIText& text, std::uint32_t color) {
  auto field = text.textField();
  if (!field) return;
  rt::TextFormat format = field->defaultTextFormat();
  format.color = color;
  field->setDefaultTextFormat(format);
}

// The formatter is given milliseconds: 86400 seconds become 86400000.
std::string dateText(std::int64_t seconds) { return rt::formatDate(static_cast<double>(seconds) * 1000); }

// The screen's name travels as the notification's third argument here, because the body carries
// the data; hide has no data and sends the name as the body.
void show(const char* name, rt::Any data) { AppUtil::send(Notis::UI_SHOW, ScreenClass::named(std::move(data)), name); }

void hide(const char* name) { AppUtil::send(Notis::UI_HIDE, rt::Value(name)); }

}  // namespace filmscreens
