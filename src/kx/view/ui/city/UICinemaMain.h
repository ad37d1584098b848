#pragma once
// A street's cinema: its name, level, passers-by and how full its schedule is, with the ways
// to place an HD CD and to see the schedule.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIMovieClip.h"
#include "kx/view/ui/city/CinemaUtil.h"

class UICinemaMain : public UIBase {
 public:
  static constexpr const char* NAME = "UICinemaMain";
  static constexpr const char* FILE_NAME = "cinema_main";
  // Running showings at which the state turns to "可预约" and to "档期已满".
  static constexpr int ORDER_FROM = 6;
  static constexpr int FULL_FROM = 42;

  UICinemaMain();

  Items<UIButton> itemsButton;
  std::shared_ptr<UIMovieClip> contentMC = std::make_shared<UIMovieClip>();

  const BindTable& bindTable() const override;
  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  void update() override;
  void itemsButtonHandler(UIButton& button);
  void getStreetHandler(const rt::Value& reply);

  // The showings of `cinemaId` running at `nowSeconds`; booked ones do not count.
  static int runningIn(const VOList<FilmBroadcastSellVO>& showings, std::int32_t cinemaId, double nowSeconds);
  // The key of the schedule state's text for that many running showings.
  static std::string stateKey(int running);

  const VOList<FilmBroadcastSellVO>& scheduleList() const { return scheduleList_; }
  const std::optional<StreetBuildingDB>& cinema() const { return cinema_; }

 protected:
  void loadRhand() override;

 private:
  struct Info {
    rt::Value reply;
    double validUntilMs = 0;  // the first local midnight after it arrived
  };
  void buildingInfo(std::int32_t cinemaId);
  void showContent();

  std::optional<StreetDB> street_;
  std::optional<StreetBuildingDB> cinema_;
  VOList<FilmBroadcastSellVO> scheduleList_;
  std::map<std::int32_t, Info> infoStore_;
  // What this showing has gathered; replies of an earlier showing are not shown.
  int visit_ = 0;
  bool listIn_ = false;
  std::optional<rt::Value> info_;
  double listClock_ = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
