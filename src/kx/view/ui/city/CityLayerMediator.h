#pragma once
// The city and street map: the city tabs, the street chooser, a city's or a street's picture,
// introduction and figures, the news events, and the way to each place of the city.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UITab.h"
#include "kx/proxy/vo/CityDB.h"
#include "kx/proxy/vo/StreetDB.h"
#include "kx/view/ui/city/CityInfoCache.h"
#include "kx/view/ui/city/CityLayerViews.h"

class CityLayerMediator : public UIBase {
 public:
  static constexpr const char* NAME = "city_main";
  static constexpr const char* FILE_NAME = "city_main";
  // Body: a street record; the map turns to that street.
  static constexpr const char* STREET_UPDATE_DATA = "CityLayerMediator.STREET_UPDATE_DATA";
  // Closes the map and the places opened from it, back to the office.
  static constexpr const char* CLOSE_MENU = "CityLayerMediator.CLOSE_MENU";
  static constexpr const char* CITY = "city";
  static constexpr const char* STREET = "street";

  CityLayerMediator();

  Items<UITab> itemsTab;
  Items<UIButton> itemsButton;
  Items<UIButton> itemsStreet;
  Items<UITab> itemsType;
  std::shared_ptr<UIImage> image = std::make_shared<UIImage>();
  std::shared_ptr<CityIntroductionView> introductionMC = std::make_shared<CityIntroductionView>();
  std::shared_ptr<CityEventView> eventMC = std::make_shared<CityEventView>();

  std::string targetName = CITY;
  int cityid = 0;
  std::optional<CityDB> city;
  int clickCityNum = 0;
  CityInfoCache cache;

  const BindTable& bindTable() const override;
  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  void update() override;

  void itemsTabHandler(UIButton& tab);
  void itemsTypeHandler(UIButton& tab);
  void itemsButtonHandler(UIButton& button);
  void itemsStreetHandler(UIButton& button);
  void showPannel();
  void crateCityBtn();
  void showIntroduction();
  void showEvent();

  bool streetMode() const { return targetName == STREET; }
  // The cities in ascending city_id, and a city's streets in ascending street_id.
  static std::vector<CityDB> cities();
  static std::vector<StreetDB> streetsOf(int cityId);
  static std::optional<StreetDB> streetRow(int streetId);
  // "消费指数" figure: one decimal, halves up, no trailing zero (2 gives "2", 1.25 "1.3").
  static std::string cpiText(double cpi);
  // The events text of the player's news list.
  std::string eventText() const;

 protected:
  void loadRhand() override;

 private:
  void labelTabs();
  void toStreet(int streetId);
  void amfRHandler(CityInfoCache::Key key, const rt::Value& reply);
  void fillIntroduction(const CityInfoCache::Entry& figures);
  CityInfoCache::Key currentKey() const;
  void openPlace(const char* screen, rt::Any data) const;

  std::set<CityInfoCache::Key> asking_;  // calls made and not yet answered
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
