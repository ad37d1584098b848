/*
 * Turns one sale or showing record into eight texts and puts them in a row. lines() is static and
 * does the work: it finds the film in the player model and the building in the local database,
 * then formats each text from the language file of the given screen. setData() only shows the
 * result or hides the row when there is none.
 */
#include "kx/view/ui/goods/UISalesResultsList.h"

#include "kx/base/KXFacade.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/util/FilmUtil.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/util/Lang.h"
#include "runtime/kit/Format.h"
#include "runtime/mvc/Facade.h"

namespace {

// Builds the full language key: file "sales_results" and key "type_1" give
// "@sales_results.type_1".
std::string text(const std::string& fileName, const std::string& key, const std::vector<rt::Value>& args = {}) {
  return AppUtil::getLang("@" + fileName + "." + key, args);
}

}  // namespace

const BindTable& UISalesResultsList::bindTable() const {
  static const BindTable table = Binds<UISalesResultsList>().KX_BIND(image).KX_BIND(itemsType);
  return table;
}

std::string UISalesResultsList::halfStars(int filmScore) {
  // Each star counts as a half, so 7 gives "3.5"; dividing by the integer 2 would lose the half.
  return rt::numberToString(FilmUtil::getfilmStar(filmScore) / 2.0);
}

std::vector<std::string> UISalesResultsList::lines(const rt::Any& record, const std::string& fileName) {
  auto sell = record.get<FilmProduceSellVO>();
  auto show = record.get<FilmBroadcastSellVO>();
  // An empty result means the data is no known record, and setData() hides the row. A missing film
  // gives eight empty texts instead, and the row stays visible.
  if (!sell && !show) return {};
  UserProxy* user = AppUtil::facade ? AppUtil::facade->retrieveProxyAs<UserProxy>(UserProxy::NAME).get() : nullptr;
  const int filmSn = sell ? sell->film_sn : show->film_sn;
  const int buildingId = sell ? sell->street_building_id : show->street_building_id;
  std::shared_ptr<FilmVO> film;
  if (user) {
    for (const auto& f : user->filmList)
      if (f->film_sn == filmSn) film = f;
  }
  std::vector<std::string> out(LINES);
  // A record whose film is gone shows an empty row.
  if (!film) return out;
  // The name stays empty when the database is not there or has no such building; the other lines
  // are still filled.
  std::string building;
  if (AppUtil::db) {
    const auto& rows = AppUtil::db->street_building();
    auto it = rows.find(buildingId);
    if (it != rows.end()) building = it->second.street_building_name;
  }
  // A showing carries its gain, while a sale's money is worked out from the film's score and the
  // quantity sold.
  const std::string money =
      sell ? rt::groupDigits(FilmUtil::cdMoney(film->film_score, sell->sell_quantity)) : rt::groupDigits(show->gain);
  out[0] = text(fileName, "itemsType1", {Lang::plain(film->film_name)});
  out[1] = text(fileName, "itemsType2", {text(fileName, sell ? "type_1" : "type_2")});
  out[2] = text(fileName, "itemsType3", {halfStars(film->film_score)});
  out[3] = text(fileName, "itemsType4", {Lang::plain(FilmUtil::getFilmType(film->film_type))});
  out[4] = text(fileName, "itemsType5", {Lang::plain(FilmUtil::getFilmTheme(film->film_theme))});
  out[5] = text(fileName, "itemsType6", {money});
  // A showing has no quantity, so its seventh line is left empty rather than skipped, which keeps
  // the building in the eighth field.
  out[6] = sell ? text(fileName, "itemsType7", {sell->sell_quantity}) : std::string();
  out[7] = text(fileName, "itemsType8", {Lang::plain(building)});
  return out;
}

void UISalesResultsList::setData(rt::Any value) {
  UIBaseControl::setData(std::move(value));
  std::vector<std::string> shown = lines(data(), fileName());
  setVisible(!shown.empty());
  if (shown.empty()) return;
  image->setGoodsType(GOODS_PICTURE);
  // Stops at the shorter of the two, so a layout with fewer than eight fields shows just the first
  // lines.
  for (std::size_t i = 0; i < itemsType.size() && i < shown.size(); ++i) itemsType[i]->setText(shown[i]);
}
