/*
 * Shows the slots of one vending machine and keeps their figures moving. update requests the
 * shelf, list turns the reply into slots_ and a new pager, and a timer lets the rows recount at
 * the server clock. A row whose sale ends asks claimEnd for permission, which limits how often the
 * end of one sale can cause a refresh. inFlight_ ties these together: it admits one request at a
 * time and refuses claims until the reply is in.
 */
#include "kx/view/ui/commercial/UICDSell.h"

#include "kx/base/KXFacade.h"
#include "kx/base/net/AMFConnect.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/ShelfUtil.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/util/TweenUtil.h"
#include "kx/util/VOUtil.h"
#include "kx/view/ui/commercial/UICDList.h"
#include "kx/view/ui/commercial/UISellMyCD.h"
#include "kx/view/ui/goods/UISalesResults.h"
#include "runtime/mvc/Facade.h"

UICDSell::UICDSell() : UIBase(FILE_NAME, NAME) { lockOther = true; }

const BindTable& UICDSell::bindTable() const {
  static const BindTable table = Binds<UICDSell>(UIBase::baseTable())
                                     .KX_BIND(itemsLine)
                                     .KX_BIND(btnUp)
                                     .KX_BIND(btnDown)
                                     .KX_BIND(txtPage)
                                     .KX_BIND(txtCmp1)
                                     .KX_BIND(txtMyPower)
                                     .KX_BIND(newGuide);
  return table;
}

std::vector<std::string> UICDSell::listNotificationInterests() const { return {UPDATE_DATA, CLOSE_MENU}; }

void UICDSell::handleNotification(const rt::Notification& note) {
  if (note.getName() == UPDATE_DATA) {
    update();
  } else {
    // Of the two subscribed notifications only CLOSE_MENU is left here.
    AppUtil::send(Notis::UI_HIDE, rt::Value(NAME));
  }
}

void UICDSell::onRegister() {
  UIBase::onRegister();
  timer_ = std::make_unique<rt::Timer>(TweenUtil::loop(), TICK_MS);
  // The timer calls back through a raw this, so onRemove has to stop and destroy it before the
  // screen can go.
  timer_->onTimer = [this] { tick(); };
  timer_->start();
}

void UICDSell::onRemove() {
  if (timer_) timer_->stop();
  timer_.reset();
  UIBase::onRemove();
}

void UICDSell::setData(rt::Any value) {
  // Read before value is moved away in the next line.
  machine_ = value.get<CDListVO>();
  UIBase::setData(std::move(value));
}

void UICDSell::loadRhand() {
  UIBase::loadRhand();
  std::weak_ptr<int> alive = alive_;
  // Hooked up after the base has loaded the screen. The token is tested first, so a row that
  // outlives the screen is refused instead of calling into a destroyed object.
  for (const auto& row : itemsLine)
    row->claimEnd = [this, alive](const CDListSellVO& sale, bool past) {
      return !alive.expired() && claimEnd(sale, past);
    };
}

// A refresh in flight already brings the shelf as it is now; its reply asks again.
bool UICDSell::claimEnd(const CDListSellVO& sale, bool past) {
  if (inFlight_) return false;
  // Each sale gets at most two grants. A first claim at the end finds 0, stores 1 and is granted;
  // repeats find 1 and are refused; a claim past the end stores 2, after which none succeeds. A
  // first claim already past the end stores 2 at once and uses up both.
  const int stage = past ? 2 : 1;
  int& claimed = endsClaimed_[{sale.street_building_id, sale.shelf_id, sale.sell_sn}];
  if (claimed >= stage) return false;
  claimed = stage;
  return true;
}

void UICDSell::update() {
  // A call during a running request is dropped, not queued.
  if (!loaded() || inFlight_ || !machine_) return;
  for (const auto& row : itemsLine) row->setVisible(false);
  newGuide->setVisible(false);
  UIText::setTextFieldText(newGuide->findTextField("txtContent"), getLang("tip"));
  std::shared_ptr<UserProxy> user;
  if (facade()) user = facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME);
  if (UICDList::guideRunning(user.get())) newGuide->setVisible(true);
  if (!AppUtil::AMF) return;
  // Set before the call goes out. Both callbacks must clear it, or every later update and claim
  // would be refused.
  inFlight_ = true;
  std::weak_ptr<int> alive = alive_;
  AppUtil::AMF->open(
      "Vr_film.get_shelf_sell_list", {machine_->buildingID, machine_->shelf_id},
      [this, alive](const rt::Value& reply) {
        if (alive.expired()) return;
        inFlight_ = false;
        list(reply);
      },
      [this, alive](const rt::Value&) {
        if (!alive.expired()) inFlight_ = false;
      });
}

void UICDSell::list(const rt::Value& reply) {
  slots_->clear();
  for (const rt::Value& v : reply.values()) {
    auto sale = std::make_shared<CDListSellVO>(VOUtil::getVO<CDListSellVO>(v));
    // The film is nested under its own key in the sale's entry and is read separately.
    sale->filmVO = std::make_shared<FilmVO>(VOUtil::getVO<FilmVO>(v.get("film")));
    slots_->push_back(std::move(sale));
  }
  // Fills up with blank sales so that free slots get rows too: 3 running sales and a maximum of 10
  // add 7 blanks. A longer reply is not cut.
  while (slots_->size() < static_cast<std::size_t>(CDListVO::MAX_COUNT))
    slots_->push_back(std::make_shared<CDListSellVO>());
  for (const auto& row : itemsLine) row->setVisible(true);
  txtCmp1->setText("");
  txtMyPower->setText("");
  // Built last, once slots_ is complete.
  pager_ = std::make_unique<PageUtil>(btnUp, btnDown, txtPage, itemsLine, DataList(slots_));
}

void UICDSell::tick() {
  if (itemsLine.empty()) return;
  const double now = AppUtil::severTime.seconds();
  // A row that returns true ends the pass; the rows after it get their turn at the next tick.
  for (const auto& row : itemsLine)
    if (row->update(now)) break;
}

void UICDSell::itemsLineHandler(UICDSellItem& row) {
  // A tap on a free slot leads to placing CDs on this machine, provided one is set.
  if (row.empty()) {
    if (machine_) AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UISellMyCD>(rt::Any(machine_)), UISellMyCD::NAME);
    return;
  }
  auto tapped = row.sale();
  if (!tapped) return;
  newGuide->setVisible(false);
  std::vector<const CDListSellVO*> all;
  // Slots without a film go in as null, which keeps each sale at its slot's position. The pointers
  // are borrowed from slots_, so they serve only for this call.
  for (const auto& s : *slots_) all.push_back(s->filmVO ? s.get() : nullptr);
  // Stays 0 when no user is available.
  std::int32_t own = 0;
  if (facade())
    if (auto user = facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME)) own = user->userVO().player_id;
  const ShelfUtil::Rank rank = ShelfUtil::rank(all, *tapped, own);
  // Escaped because a company name is outside text and could contain markup.
  txtCmp1->setText(Lang::plain(rank.company));
  txtMyPower->setText(rank.share);
}

void UICDSell::checkSalesResults() {
  if (!AppUtil::facade) return;
  auto user = AppUtil::facade->retrieveProxyAs<UserProxy>(UserProxy::NAME);
  if (!user) return;
  // Sales first, then showings, as the shelf gathers them.
  std::vector<rt::Any> ended;
  const double now = AppUtil::severTime.seconds();
  for (const auto& s : user->playerSellList)
    if (s->event_time < now) ended.emplace_back(s);
  for (const auto& b : user->playbroadcastList)
    if (b->event_time < now) ended.emplace_back(b);
  if (ended.empty()) return;
  // Sales and showings travel in one mixed list, so the receiver has to tell them apart by type.
  AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UISalesResults>(rt::Any::of(std::move(ended))), UISalesResults::NAME);
}
