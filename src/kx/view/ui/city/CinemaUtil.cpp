/*
 * Looks up streets and buildings in the shared tables and turns server replies into film showings,
 * keeping no state of its own. The lookups return copies, and an empty result when the tables are
 * not there or hold no match, so a caller has to test for that.
 */
#include "kx/view/ui/city/CinemaUtil.h"

#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/util/VOUtil.h"

std::optional<StreetDB> CinemaUtil::street(const rt::Any& data) {
  std::int32_t id = 0;
  if (auto row = data.get<StreetDB>()) {
    id = row->street_id;
  } else if (data.value().isMap()) {
    id = data.value().get("street_id").toInt();
  } else {
    return std::nullopt;
  }
  if (!AppUtil::db) return std::nullopt;
  const auto& rows = AppUtil::db->street();
  auto it = rows.find(id);
  if (it == rows.end()) return std::nullopt;
  return it->second;
}

std::optional<StreetBuildingDB> CinemaUtil::cinemaOf(std::int32_t streetId) {
  if (!AppUtil::db) return std::nullopt;
  std::optional<StreetBuildingDB> found;
  for (const auto& [id, b] : AppUtil::db->street_building()) {
    if (b.street_id != streetId || b.street_building_type != CINEMA_TYPE) continue;
    // The order of the table does not matter: with cinemas 7 and then 4, 4 replaces 7.
    if (!found || b.street_building_id < found->street_building_id) found = b;
  }
  return found;
}

std::string CinemaUtil::buildingName(std::int32_t buildingId) {
  if (!AppUtil::db) return {};
  const auto& rows = AppUtil::db->street_building();
  auto it = rows.find(buildingId);
  return it == rows.end() ? std::string() : it->second.street_building_name;
}

// Entries that are not records are skipped, and a reply that is no map gives an empty list.
VOList<FilmBroadcastSellVO> CinemaUtil::showings(const rt::Value& reply) {
  VOList<FilmBroadcastSellVO> out;
  if (!reply.isMap()) return out;
  for (const rt::Value& v : reply.values())
    if (v.isMap()) out.push_back(std::make_shared<FilmBroadcastSellVO>(VOUtil::getVO<FilmBroadcastSellVO>(v)));
  return out;
}

// With 4000 seconds to the end a showing is Booked, at 3599 it is Running, and at 0 it is Over.
CinemaUtil::Window CinemaUtil::window(double remaining) {
  if (remaining <= 0) return Window::Over;
  return remaining < static_cast<double>(SHOWING_SECONDS) ? Window::Running : Window::Booked;
}

// A showing without a film object gives empty text here and 0 in filmNumber.
std::string CinemaUtil::filmText(const FilmBroadcastSellVO& showing, std::string_view key) {
  return showing.film.isMap() ? showing.film.get(key).toString() : std::string();
}

std::int32_t CinemaUtil::filmNumber(const FilmBroadcastSellVO& showing, std::string_view key) {
  return showing.film.isMap() ? showing.film.get(key).toInt() : 0;
}
