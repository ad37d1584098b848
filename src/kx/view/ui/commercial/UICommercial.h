#pragma once
// A street's mall: its name, level and flow of people, and the way to its vending machines.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/StreetBuildingDB.h"
#include "kx/proxy/vo/StreetDB.h"
#include "runtime/core/Value.h"

class UICommercial : public UIBase {
 public:
  static constexpr const char* NAME = "commercial";
  static constexpr const char* FILE_NAME = "commercial";
  // Sent by the city map when it closes.
  static constexpr const char* CLOSE_MENU = "UICommercial.CLOSE_MENU";
  static constexpr int MALL = 4;  // street_building_type of a mall

  UICommercial();

  Items<UIButton> itemsBtn;
  std::shared_ptr<UIImage> image = std::make_shared<UIImage>();
  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtTips = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtLocal = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtLevel = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtPeople = std::make_shared<UIText>();

  const BindTable& bindTable() const override;
  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  void setData(rt::Any value) override;
  void update() override;
  void itemsBtnHandler(UIButton& button);

  // The building of that type in the street with the lowest id.
  template <class Table>
  static std::optional<StreetBuildingDB> building(const Table& buildings, int streetId, int type);

  // A building's last info reply with the local date (device clock) it came on.
  struct Info {
    rt::Value reply;
    std::string day;
  };
  const std::map<int, Info>& infoStore() const { return store_; }

 protected:
  void loadRhand() override;

 private:
  void show(const rt::Value& info);
  void close();

  std::optional<StreetDB> street_;
  std::optional<StreetBuildingDB> mall_;
  std::map<int, Info> store_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

template <class Table>
std::optional<StreetBuildingDB> UICommercial::building(const Table& buildings, int streetId, int type) {
  std::optional<StreetBuildingDB> best;
  for (const auto& [id, row] : buildings) {
    if (row.street_id != streetId || row.street_building_type != type) continue;
    if (!best || row.street_building_id < best->street_building_id) best = row;
  }
  return best;
}
