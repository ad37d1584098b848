/*
 * Loads the vending machines of one mall and pages them over the rows. setData keeps a copy of the
 * mall, update empties the screen and asks the server, and the reply is turned into shared machine
 * objects that both machines_ and the pager work on. Replies may arrive after the screen is gone,
 * so the callbacks check a weak token before using this.
 */
#include "kx/view/ui/commercial/UICDList.h"

#include "kx/base/net/AMFConnect.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/util/VOUtil.h"
#include "runtime/mvc/Facade.h"

namespace {

constexpr int kAttempts = 2;

}  // namespace

UICDList::UICDList() : UIBase(FILE_NAME, NAME) {}

const BindTable& UICDList::bindTable() const {
  static const BindTable table = Binds<UICDList>(UIBase::baseTable())
                                     .KX_BIND(itemsLine)
                                     .KX_BIND(btnUp)
                                     .KX_BIND(btnDown)
                                     .KX_BIND(txtPage)
                                     .KX_BIND(newGuide);
  return table;
}

std::vector<std::string> UICDList::listNotificationInterests() const { return {UICDListItem::CLOSE_PANEL}; }

// Only one notification is subscribed to, so its name need not be checked.
void UICDList::handleNotification(const rt::Notification&) { AppUtil::send(Notis::UI_HIDE, rt::Value(NAME)); }

bool UICDList::guideRunning(const UserProxy* user) {
  if (!user) return false;
  for (const auto& q : user->questList)
    if (q && q->quest_id == GUIDE_QUEST && q->status == 1) return true;
  return false;
}

void UICDList::setData(rt::Any value) {
  auto given = value.get<StreetBuildingDB>();
  // Copied out before value is moved into the base call. Data of another type clears the mall, and
  // request then does nothing.
  mall_ = given ? std::optional<StreetBuildingDB>(*given) : std::nullopt;
  UIBase::setData(std::move(value));
}

void UICDList::update() {
  if (!loaded()) return;
  machines_->clear();
  // The old pager goes before the rows are emptied, so no page of the previous mall remains while
  // the reply is awaited.
  pager_.reset();
  for (const auto& row : itemsLine) row->setData(rt::Any());
  newGuide->setVisible(false);
  UIText::setTextFieldText(newGuide->findTextField("txtContent"), getLang("tip"));
  std::shared_ptr<UserProxy> user;
  if (facade()) user = facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME);
  if (guideRunning(user.get())) newGuide->setVisible(true);
  request(1);
}

// Starts at attempt 1 and calls itself once more on failure: attempt 1 fails, 1 < 2 sends attempt
// 2, and if that fails too the list stays empty.
void UICDList::request(int attempt) {
  if (!mall_ || !AppUtil::AMF) return;
  std::weak_ptr<int> alive = alive_;
  const int id = mall_->street_building_id;
  AppUtil::AMF->open(
      "Vr_film.get_building_sell_list", {id},
      [this, alive](const rt::Value& reply) {
        if (!alive.expired()) list(reply);
      },
      [this, alive, attempt](const rt::Value&) {
        if (!alive.expired() && attempt < kAttempts) request(attempt + 1);
      });
}

void UICDList::list(const rt::Value& reply) {
  // The mall may have been cleared while the request was under way.
  if (!mall_) return;
  machines_->clear();
  for (const CDListVO& m : VOUtil::getVOArray<CDListVO>(reply)) {
    auto machine = std::make_shared<CDListVO>(m);
    // The row matches sales by this id and the shelf screen sends it in its request, so it must be
    // set before the machine is handed on.
    machine->buildingID = mall_->street_building_id;
    machines_->push_back(std::move(machine));
  }
  pager_ = std::make_unique<PageUtil>(btnUp, btnDown, txtPage, itemsLine, DataList(machines_));
}
