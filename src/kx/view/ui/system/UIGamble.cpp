/*
 * Runs a prize wheel. Choosing a tab loads that kind's prizes into the cells and into list; a draw
 * asks the server, and the reply starts a tween that moves the marker to the cell matching the
 * first prize, after which turnEnd opens the prize list. The controls are off from the request
 * until the turn ends or the call fails, which keeps selectedType and list as they were when the
 * draw was made. Another screen can ask for a new draw through the AGAIN notification.
 */
#include "kx/view/ui/system/UIGamble.h"

#include <cmath>
#include <cstdlib>

#include "kx/base/API.h"
#include "kx/base/net/AMFConnect.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/ModelClock.h"
#include "kx/proxy/vo/ItemDB.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/util/Lang.h"
#include "kx/util/TweenUtil.h"
#include "kx/view/ui/system/GambleRule.h"
#include "kx/view/ui/system/UIGambleTip.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/kit/Format.h"
#include "runtime/mvc/Facade.h"

UIGamble::UIGamble() : UIBase(FILE_NAME, NAME) {}

UIGamble::~UIGamble() {
  // The tween's callbacks hold a plain this, so it must not outlive the screen.
  if (turn_) TweenUtil::tweens().cancel(turn_);
}

const BindTable& UIGamble::bindTable() const {
  static const BindTable table = Binds<UIGamble>(UIBase::baseTable())
                                     .KX_BIND(itemsLine)
                                     .KX_BIND(itemsNumber)
                                     .KX_BIND(itemsType)
                                     .KX_BIND(txtFreeTimes)
                                     .KX_BIND(txtNextTimes)
                                     .KX_BIND(btnOne)
                                     .KX_BIND(btnTen)
                                     .KX_BIND(btnPay)
                                     .KX_BIND(checkOn);
  return table;
}

std::vector<std::string> UIGamble::listNotificationInterests() const { return {AGAIN}; }

void UIGamble::handleNotification(const rt::Notification& note) {
  if (note.getName() != AGAIN) return;
  const rt::Value& body = note.getBody().value();
  // A body that is not a number becomes 0, which matches neither count, so nothing is drawn.
  const double count = body.isNumber() ? body.toNumber() : 0;
  if (count == 1) drawOne();
  if (count == 10) drawTen();
}

void UIGamble::onRegister() {
  UIBase::onRegister();
  timer_ = std::make_unique<rt::Timer>(TweenUtil::loop(), TICK_MS);
  timer_->onTimer = [this] { timerHandler(); };
}

void UIGamble::onRemove() {
  if (timer_) timer_->stop();
  if (turn_) TweenUtil::tweens().cancel(turn_);
  // With turn_ at 0, turning() is false and the next update can switch the controls on again.
  turn_ = 0;
  UIBase::onRemove();
}

UserProxy* UIGamble::user() {
  if (!userProxy_ && facade()) userProxy_ = facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME);
  return userProxy_.get();
}

void UIGamble::loadRhand() {
  UIBase::loadRhand();
  for (const auto& cell : itemsLine) {
    cell->setVisible(true);
    // The cell keeps this handler, so a shared pointer captured in it would make the cell own
    // itself and never be freed.
    std::weak_ptr<UIImage> weak = cell;
    cell->addEvent(rt::MouseEvent::CLICK, [this, weak](rt::Event&) {
      if (auto c = weak.lock()) cellClick(*c);
    });
  }
  std::size_t tab = 0;
  if (AppUtil::db) {
    // Tabs are filled in the order of the table; kinds beyond the number of tabs are left out.
    for (const auto& [id, row] : AppUtil::db->gambling()) {
      if (tab >= itemsType.size()) break;
      itemsType[tab]->setData(rt::Value(row.gambling_id));
      itemsType[tab]->setText(Lang::plain(row.name));
      itemsType[tab]->setVisible(true);
      ++tab;
    }
  }
  // Tabs beyond the table's kinds have nothing to open.
  for (; tab < itemsType.size(); ++tab) itemsType[tab]->setVisible(false);
  btnTen->setText(getLang("btnTen"));
  btnOne->setText(getLang("btnOne"));
}

void UIGamble::update() {
  if (!loaded()) return;
  checkOn->setVisible(false);
  if (!itemsType.empty() && itemsType[0]->visible()) itemsTypeHandler(*itemsType[0]);
  // A draw whose connection broke off never hears back: nothing may stay off from it.
  if (!turning()) setControls(true);
}

// An id alone is not enough: the tween must still be active, so one that has ended elsewhere does
// not block further draws.
bool UIGamble::turning() const { return turn_ != 0 && TweenUtil::tweens().isActive(turn_); }

void UIGamble::setControls(bool on) {
  for (const auto& t : itemsType) t->setEnable(on);
  btnOne->setEnable(on);
  btnTen->setEnable(on);
  btnClose3->setEnable(on);
  btnPay->setEnable(on);
}

void UIGamble::setTarget(double value) {
  // The tween passes fractions, and truncating keeps the marker on whole cells: 17.9 becomes 17,
  // which is cell 1 of sixteen. NaN and infinity become 0.
  target_ = std::isfinite(value) ? std::trunc(value) : 0;
  checkOn->setData(rt::Value(target_));
  checkOn->setVisible(true);
  const int cell = GambleRule::cellOf(target_);
  // The cast turns a negative cell into a huge number, so this one test guards both ends of the
  // range.
  if (static_cast<std::size_t>(cell) < itemsLine.size()) {
    checkOn->setX(itemsLine[cell]->x());
    checkOn->setY(itemsLine[cell]->y());
  }
}

void UIGamble::itemsTypeHandler(UIButton& tab) {
  // Stands in for the table when the tables are not loaded: each lookup then misses and the labels
  // stay as they are.
  static const DBMap<GamblingDB> none;
  const DBMap<GamblingDB>& rows = AppUtil::db ? AppUtil::db->gambling() : none;
  for (const auto& t : itemsType) {
    t->setSelected(t.get() == &tab);
    // A tab's frames are drawn anew when it changes state: the label goes on again.
    if (auto it = rows.find(t->data().value().toInt()); it != rows.end()) t->setText(Lang::plain(it->second.name));
  }
  choose(tab.data().value().toInt());
}

void UIGamble::choose(int gamblingId) {
  selectedType = gamblingId;
  // Must follow the assignment above, because showFree and freeCount read selectedType.
  showFree();
  list.clear();
  // An id the table does not have leaves this default kind in place of the former one.
  gamblingDB = GamblingDB{};
  if (AppUtil::db) {
    const auto& rows = AppUtil::db->gambling();
    if (auto it = rows.find(gamblingId); it != rows.end()) gamblingDB = it->second;
  }
  // The name stays empty here and is filled in below, once the cell shows its picture.
  for (const ItemCount& prize : gamblingDB.prizeList()) list.push_back({prize.item_id, prize.count, {}});
  for (std::size_t i = 0; i < itemsLine.size(); ++i) {
    UIImage& cell = *itemsLine[i];
    UIText* number = i < itemsNumber.size() ? itemsNumber[i].get() : nullptr;
    if (i >= list.size()) {
      // A kind with fewer prizes than cells leaves the rest empty.
      cell.setUrl("");
      cell.setData({});
      if (number) number->setText("");
      continue;
    }
    Entry& e = list[i];
    // Positive ids are goods; zero and negative ids take the other picture route, with the id
    // itself kept as the cell's data.
    if (e.item_id > 0) {
      cell.setGoodsType(e.item_id);
    } else {
      cell.setData(rt::Value(e.item_id));
      cell.setOther(e.item_id);
    }
    if (number) number->setText("x" + std::to_string(e.quantity));
    // cellClick finds the entry again by this name. It is read after the picture is set; a cell
    // without content leaves it empty, and cellClick passes over empty names.
    if (auto view = cell.content()) e.name = view->name();
  }
}

// Reads only the proxy already cached, so callers run user() first; without a proxy the player's
// gambleCon counts as 0.
int UIGamble::freeCount() const {
  const UserProxy* u = userProxy_.get();
  return GambleRule::freeCount(selectedType, u ? u->gambleCon : 0);
}

void UIGamble::showFree() {
  user();
  const int free = freeCount();
  txtFreeTimes->setText(std::to_string(free));
  if (selectedType == GambleRule::FREE_KIND && free == 0) {
    if (timer_) timer_->start();
    // Fills in the countdown at once; otherwise the old text would stand until the first tick, a
    // second later.
    timerHandler();
    return;
  }
  if (timer_) timer_->stop();
  txtNextTimes->setText(rt::formatDuration(0));
}

void UIGamble::timerHandler() {
  // The time left is worked out from the clocks at each tick instead of being counted down, so
  // late or missed ticks add no error.
  const auto left = GambleRule::secondsToMidnight(AppUtil::severTime.ms(), static_cast<double>(ModelClock::deviceMs()));
  txtNextTimes->setText(rt::formatDuration(left));
}

void UIGamble::cellClick(const UIImage& cell) {
  auto view = cell.content();
  // A cell with no content has no name to look up, so the click does nothing.
  if (!view) return;
  const Entry* entry = nullptr;
  for (const Entry& e : list)
    if (!e.name.empty() && e.name == view->name()) {
      entry = &e;
      break;
    }
  if (!entry) return;
  rt::Value tip = rt::Value::object();
  const ItemDB* item = nullptr;
  if (AppUtil::db) {
    const auto& items = AppUtil::db->item();
    if (auto it = items.find(entry->item_id); it != items.end()) item = &it->second;
  }
  if (item) {
    tip.set("name", rt::Value(item->item_name));
    tip.set("image", rt::Value(item->item_image));
    tip.set("content", rt::Value(item->description));
  } else {
    // Without an item row the texts are looked up by the number without its sign: -3 reads name3
    // and content3, while the picture still gets -3.
    const std::string code = std::to_string(std::abs(entry->item_id));
    tip.set("name", rt::Value(getLang("name" + code)));
    tip.set("image", rt::Value(entry->item_id));
    tip.set("content", rt::Value(getLang("content" + code)));
  }
  AppUtil::send(Notis::UI_SHOW, ScreenClass::named(rt::Any(std::move(tip))), "UIItemTip");
}

void UIGamble::drawOne() {
  UserProxy* u = user();
  // Without a user the gold counts as 0, so any price above 0 stops the draw here with a message.
  const std::int64_t gold = u ? u->playerVO.gold : 0;
  // A free draw left skips the gold test altogether, which is why the price is asked for with 0
  // free draws. Gold equal to the price is enough.
  if (freeCount() == 0 && gold < GambleRule::drawCost(selectedType, 1, 0)) {
    AppUtil::send(Notis::UI_SHOW_MSG, rt::Value(getLang("tip")));
    return;
  }
  draw(1);
}

void UIGamble::drawTen() {
  UserProxy* u = user();
  const std::int64_t gold = u ? u->playerVO.gold : 0;
  // Here the free draws go into the price instead of skipping the test as in drawOne.
  if (gold < GambleRule::drawCost(selectedType, 10, freeCount())) {
    AppUtil::send(Notis::UI_SHOW_MSG, rt::Value(getLang("tip")));
    return;
  }
  draw(10);
}

void UIGamble::draw(int count) {
  // Requests that come through AGAIN do not pass the buttons, so the disabled controls alone would
  // not keep them out during a turn.
  if (turning() || !AppUtil::AMF) return;
  // Puts the marker back on the first cell, so the turn counts up from 0 and not from where the
  // last one stopped.
  setTarget(0);
  setControls(false);
  std::weak_ptr<int> alive = alive_;
  AppUtil::AMF->open(
      "Vr_item.gamble", {rt::Value(selectedType), rt::Value(count)},
      [this, alive](const rt::Value& reply) {
        if (!alive.expired()) drawRhand(reply);
      },
      [this, alive](const rt::Value&) {
        // A failed call starts no turn, so turnEnd will not run and the controls have to come back
        // here.
        if (!alive.expired()) setControls(true);
      });
}

void UIGamble::drawRhand(const rt::Value& reply) {
  // Reads the free draws again, since the player's count may have changed with this draw.
  showFree();
  // Held for turnEnd, so that the prizes are not shown before the marker stops.
  result = reply;
  int code = 0;
  int quantity = 0;
  // Only the first prize steers the marker, even for ten draws. A reply without one leaves 0 and
  // 0, and the wheel still turns, so turnEnd still restores the controls.
  if (const rt::Value first = reply.at(0); first.isMap()) {
    code = first.get("item_id").toInt();
    quantity = first.get("quantity").toInt();
  }
  // Changes the drawn id to the one the wheel uses for it before it is compared with the cells;
  // without the tables it is compared as it came.
  if (AppUtil::db) code = GambleRule::wheelCode(code, AppUtil::db->item());
  std::vector<ItemCount> entries;
  entries.reserve(list.size());
  for (const Entry& e : list) entries.push_back({e.item_id, e.quantity});
  const int cell = GambleRule::stopCell(entries, code, quantity);
  // The tween writes through setTarget, so each step also moves the marker. GambleRule::turnEnd
  // gives the final counter for the cell; the member turnEnd runs once it is reached.
  turn_ = TweenUtil::tweens().start(
      {.target = this,
       .durationMs = GambleRule::TURN_MS,
       .ease = rt::Ease::CubicInOut,
       .props = {{[this] { return target_; }, [this](double v) { setTarget(v); }, GambleRule::turnEnd(cell)}},
       .onComplete = [this] { turnEnd(); }});
}

void UIGamble::turnEnd() {
  // Cleared before the prize list opens, because that list can ask for another draw and draw
  // refuses while turning() is true.
  turn_ = 0;
  setControls(true);
  AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UIGambleTip>(rt::Any(result)), UIGambleTip::NAME);
  result = rt::Value();
}

void UIGamble::pay() {
  if (AppUtil::api) AppUtil::api->showPay();
}
