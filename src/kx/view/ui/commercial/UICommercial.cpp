/*
 * Shows a street's mall and keeps the server's reply about it for the rest of the device's day.
 * setData finds the street and its mall in the local tables; update needs both, and either shows
 * the stored reply or asks the server. Names come from the tables, level and people from the
 * reply. A user info update empties the store, so the next update asks again.
 */
#include "kx/view/ui/commercial/UICommercial.h"

#include "kx/base/net/AMFConnect.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/ModelClock.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/ui/commercial/UICDList.h"
#include "runtime/kit/Format.h"

namespace {

constexpr int kButtons = 4;
constexpr int kEnter = 1;
constexpr int kLeave = 4;

std::string today() { return rt::formatDate(static_cast<double>(ModelClock::deviceMs())); }

}  // namespace

UICommercial::UICommercial() : UIBase(FILE_NAME, NAME) {}

const BindTable& UICommercial::bindTable() const {
  static const BindTable table = Binds<UICommercial>(UIBase::baseTable())
                                     .KX_BIND(itemsBtn)
                                     .KX_BIND(image)
                                     .KX_BIND(txtName)
                                     .KX_BIND(txtTips)
                                     .KX_BIND(txtLocal)
                                     .KX_BIND(txtLevel)
                                     .KX_BIND(txtPeople);
  return table;
}

std::vector<std::string> UICommercial::listNotificationInterests() const {
  return {CLOSE_MENU, Notis::UPDATE_USER_INFO};
}

void UICommercial::handleNotification(const rt::Notification& note) {
  if (note.getName() == CLOSE_MENU) {
    close();
  } else {
    store_.clear();
  }
}

void UICommercial::setData(rt::Any value) {
  // Both are cleared first, so a value that is not a StreetDB leaves nothing from an earlier
  // street, and update hides the screen.
  street_.reset();
  mall_.reset();
  if (auto given = value.get<StreetDB>()) {
    // The street button may carry a partial record: the table's row is the whole street.
    street_ = *given;
    if (AppUtil::db) {
      const auto& streets = AppUtil::db->street();
      if (auto it = streets.find(given->street_id); it != streets.end()) street_ = it->second;
      // Without the tables mall_ stays empty: update still shows the screen but returns before it
      // asks the server.
      mall_ = building(AppUtil::db->street_building(), street_->street_id, MALL);
    }
  }
  UIBase::setData(std::move(value));
}

void UICommercial::loadRhand() {
  UIBase::loadRhand();
  for (std::size_t i = 0; i < itemsBtn.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    itemsBtn[i]->setData(rt::Value(n));
    itemsBtn[i]->setText(getLang("btn" + std::to_string(n)));
    // With the four buttons, n = 1 and n = 4 are enabled, n = 2 and n = 3 disabled.
    itemsBtn[i]->setEnable(n == kEnter || n == kLeave || n > kButtons);
  }
  image->setHeadID(-1);
}

void UICommercial::update() {
  if (!loaded()) return;
  setVisible(street_.has_value());
  if (!mall_) return;
  const int id = mall_->street_building_id;
  // The stored day must equal today's, so a reply that came at 23:59 is fetched again by an update
  // at 00:01.
  if (auto it = store_.find(id); it != store_.end() && it->second.day == today()) {
    show(it->second.reply);
    return;
  }
  if (!AppUtil::AMF) return;
  std::weak_ptr<int> alive = alive_;
  AppUtil::AMF->open("Vr_city.get_building_info", {id}, [this, alive, id](const rt::Value& reply) {
    // The reply may come after the screen is destroyed. The lambda holds only a weak pointer to
    // alive_, and this test must stay ahead of any use of a member.
    if (alive.expired()) return;
    store_[id] = Info{reply, today()};
    // The reply is stored under the id it was asked for, but drawn only if that mall is still the
    // current one. A late reply for mall 7 does not overwrite the texts of mall 9.
    if (mall_ && mall_->street_building_id == id) show(reply);
  });
}

void UICommercial::show(const rt::Value& info) {
  if (!mall_ || !street_) return;
  txtName->setText(Lang::plain(mall_->street_building_name));
  txtTips->setText(getLang("tips" + std::to_string(mall_->street_building_type)));
  txtLocal->setText(Lang::plain(street_->street_name));
  txtLevel->setText(info.get("street_building_level").toString());
  txtPeople->setText(info.get("cp").toString());
}

void UICommercial::itemsBtnHandler(UIButton& button) {
  // The number is the one loadRhand stored in the button, counted from 1.
  const int n = button.data().value().toInt();
  if (n == kEnter && mall_) {
    AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UICDList>(rt::Any::of(*mall_)), UICDList::NAME);
  } else if (n == kLeave) {
    close();
  }
}

void UICommercial::close() { AppUtil::send(Notis::UI_HIDE, rt::Value(NAME)); }
