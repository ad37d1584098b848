/*
 * Shows a street's cinema by joining two server replies, its list of showings and its building
 * record, into one block of text. Each update() starts a new visit, finds the street and cinema
 * from the screen's data and asks for both; the replies may come in either order, so showContent()
 * waits until both are in. Building records are kept per cinema until local midnight or until a
 * user info notice arrives. Buttons 1 and 2 pass the street on to the placing and schedule
 * screens.
 */
#include "kx/view/ui/city/UICinemaMain.h"

#include "kx/base/net/AMFConnect.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/ModelClock.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/ui/city/UICinemaShowPut.h"
#include "kx/view/ui/city/UIHandlerplay.h"
#include "kx/view/ui/system/ScreenFit.h"
#include "runtime/kit/Format.h"

UICinemaMain::UICinemaMain() : UIBase(FILE_NAME, NAME) {}

const BindTable& UICinemaMain::bindTable() const {
  static const BindTable table = Binds<UICinemaMain>(UIBase::baseTable()).KX_BIND(itemsButton).KX_BIND(contentMC);
  return table;
}

std::vector<std::string> UICinemaMain::listNotificationInterests() const { return {Notis::UPDATE_USER_INFO}; }

// Drops the stored building replies, so the next opening asks the server again; the text already
// on screen stays as it is.
void UICinemaMain::handleNotification(const rt::Notification&) { infoStore_.clear(); }

void UICinemaMain::loadRhand() {
  UIBase::loadRhand();
  // Buttons are numbered from 1, the numbers itemsButtonHandler() switches on.
  for (std::size_t i = 0; i < itemsButton.size(); ++i) itemsButton[i]->setData(rt::Value(static_cast<int>(i) + 1));
}

void UICinemaMain::update() {
  if (!loaded()) return;
  ScreenFit::fill(*this);
  ++visit_;
  listIn_ = false;
  info_.reset();
  street_ = CinemaUtil::street(data());
  cinema_ = street_ ? CinemaUtil::cinemaOf(street_->street_id) : std::nullopt;
  if (!cinema_) {
    scheduleList_.clear();
    contentMC->setText("", "txtConten");
    return;
  }
  if (!AppUtil::AMF) return;
  const std::int32_t id = cinema_->street_building_id;
  std::weak_ptr<int> alive = alive_;
  const int visit = visit_;
  AppUtil::AMF->open("Vr_film.get_building_broadcast_list", {id}, [this, alive, visit](const rt::Value& reply) {
    // The alive test comes first: once the screen is destroyed, visit_ must not be read through
    // the captured this.
    if (alive.expired() || visit != visit_) return;
    getStreetHandler(reply);
  });
  buildingInfo(id);
}

void UICinemaMain::getStreetHandler(const rt::Value& reply) {
  // The same moment filters the list here and counts the running showings in showContent(), so
  // both agree even if the building reply comes much later.
  listClock_ = AppUtil::severTime.seconds();
  scheduleList_.clear();
  for (auto& s : CinemaUtil::showings(reply))
    if (s->event_time > listClock_) scheduleList_.push_back(std::move(s));
  listIn_ = true;
  showContent();
}

void UICinemaMain::buildingInfo(std::int32_t cinemaId) {
  const double nowMs = static_cast<double>(ModelClock::deviceMs());
  auto stored = infoStore_.find(cinemaId);
  if (stored != infoStore_.end() && nowMs < stored->second.validUntilMs) {
    info_ = stored->second.reply;
    showContent();
    return;
  }
  std::weak_ptr<int> alive = alive_;
  const int visit = visit_;
  AppUtil::AMF->open("Vr_city.get_building_info", {cinemaId}, [this, alive, visit, cinemaId](const rt::Value& reply) {
    if (alive.expired()) return;
    const double arrived = static_cast<double>(ModelClock::deviceMs());
    // Stored before the visit test, so a reply too late for its own showing still serves the next
    // opening of that cinema.
    infoStore_[cinemaId] = Info{reply, rt::nextLocalMidnight(arrived)};
    if (visit != visit_) return;
    info_ = reply;
    showContent();
  });
}

int UICinemaMain::runningIn(const VOList<FilmBroadcastSellVO>& showings, std::int32_t cinemaId, double nowSeconds) {
  int n = 0;
  for (const auto& s : showings)
    if (s && s->street_building_id == cinemaId &&
        CinemaUtil::window(s->event_time - nowSeconds) == CinemaUtil::Window::Running)
      ++n;
  return n;
}

std::string UICinemaMain::stateKey(int running) {
  // The higher bound is tested first: 5 running showings give txtUp, 6 to 41 give txtOrder, 42 and
  // more give txtFull.
  if (running >= FULL_FROM) return "txtFull";
  return running >= ORDER_FROM ? "txtOrder" : "txtUp";
}

void UICinemaMain::showContent() {
  if (!listIn_ || !info_ || !cinema_) return;
  const int running = runningIn(scheduleList_, cinema_->street_building_id, listClock_);
  const std::string lines[] = {
      getLang("info_1", {Lang::plain(cinema_->street_building_name)}),
      getLang("info_2", {Lang::plain(info_->get("street_building_level").toString())}),
      getLang("info_3", {Lang::plain(info_->get("cp").toString())}),
      getLang("info_4", {getLang(stateKey(running))}),
  };
  contentMC->setText(lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\n" + lines[3], "txtConten");
}

void UICinemaMain::itemsButtonHandler(UIButton& button) {
  if (!street_) return;
  const rt::Any streetRecord = rt::Any::of(*street_);
  switch (button.data().value().toInt()) {
    case 1:
      AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UIHandlerplay>(streetRecord), UIHandlerplay::NAME);
      break;
    case 2:
      AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UICinemaShowPut>(streetRecord), UICinemaShowPut::NAME);
      break;
    default:
      break;
  }
}
