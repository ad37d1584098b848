/*
 * Lets the player choose a number of purchases with a slider and sends that number to the server.
 * update() takes the type, and reset() reads its ceiling and puts the slider back to the start.
 * During a drag moveTo() turns the mouse position into count_ through countAt(), and showTexts()
 * prices it again. The stage listener for the release exists only during a drag, so each way out
 * of one ends in detachStage().
 */
#include "kx/view/ui/system/UIBuyFrequencyMain.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kx/base/KXFacade.h"
#include "kx/base/net/AMFConnect.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/mvc/Facade.h"

namespace {

// k = 1 ... n summed of floor(k / d).
std::int64_t floorSum(std::int64_t d, std::int64_t n) {
  if (n <= 0) return 0;
  const std::int64_t q = n / d;
  const std::int64_t r = n % d;
  // Counting k from 0, the values form q full blocks of d, worth 0 to q - 1 each, and r + 1 values
  // worth q. For d = 10 and n = 25 that is 10 * 1 + 2 * 6 = 22.
  return d * q * (q - 1) / 2 + q * (r + 1);
}

// The price of the first n purchases of a type, so that any run of them is a difference and
// no run is summed one by one.
std::int64_t pricedUpTo(int type, std::int64_t n) {
  if (n <= 0) return 0;
  switch (type) {
    case 1: {
      // Counts how many of the n purchases fall in the band of `size` that follows the first
      // `from`. For n = 4 the bands hold 1, 2 and 1, so the sum is 50 + 200 + 200 = 450.
      const auto tier = [n](std::int64_t from, std::int64_t size) {
        return std::clamp<std::int64_t>(n - from, 0, size);
      };
      return 50 * tier(0, 1) + 100 * tier(1, 2) + 200 * tier(3, 2) + 400 * tier(5, 2) +
             800 * std::max<std::int64_t>(n - 7, 0);
    }
    case 2:
      // Purchase k costs 10 plus one for each full ten in k: the first nine cost 10 each, the
      // tenth 11.
      return 10 * n + floorSum(10, n);
    case 3:
      // Purchase k costs 20 plus 2 for each full six in k, so the sixth is the first at 22.
      return 20 * n + 2 * floorSum(6, n);
    default:
      return 0;
  }
}

const char* methodOf(int type) {
  switch (type) {
    case 1:
      return UIBuyFrequencyMain::BUY_FILM;
    case 2:
      return UIBuyFrequencyMain::BUY_WORK;
    case 3:
      return UIBuyFrequencyMain::BUY_BROADCAST;
    default:
      return nullptr;
  }
}

}  // namespace

UIBuyFrequencyMain::UIBuyFrequencyMain() : UIBase(FILE_NAME, NAME) {}

// The stage can outlive this screen, so its listener is taken off here as well.
UIBuyFrequencyMain::~UIBuyFrequencyMain() { detachStage(); }

const BindTable& UIBuyFrequencyMain::bindTable() const {
  static const BindTable table = Binds<UIBuyFrequencyMain>(UIBase::baseTable())
                                     .KX_BIND(txtTip)
                                     .KX_BIND(txtMin)
                                     .KX_BIND(txtMax)
                                     .KX_BIND(txtCount)
                                     .KX_BIND(txtMoney)
                                     .KX_BIND(btnOK)
                                     .KX_BIND(dragBar);
  return table;
}

std::int64_t UIBuyFrequencyMain::price(int type, std::int64_t bought, std::int64_t count) {
  if (count <= 0) return 0;
  bought = std::max<std::int64_t>(bought, 0);
  // For type 1 with 2 bought and 2 more wanted this is 450 - 150 = 300: the third costs 100 and
  // the fourth 200.
  return pricedUpTo(type, bought + count) - pricedUpTo(type, bought);
}

int UIBuyFrequencyMain::countAt(std::int32_t max, double position, double travel) {
  const double f = travel > 0 ? std::clamp(position / travel, 0.0, 1.0) : 0.0;
  const double wanted = std::ceil(static_cast<double>(max) * f);
  // The lower bound is applied last, so it wins when max is 0. With max 10, a knob at 25 of 100
  // wants 2.5 and gets 3.
  return static_cast<int>(std::max(1.0, std::min(wanted, static_cast<double>(max))));
}

void UIBuyFrequencyMain::loadRhand() {
  UIBase::loadRhand();
  if (AppUtil::facade) userProxy = AppUtil::facade->retrieveProxyAs<UserProxy>(UserProxy::NAME).get();
  btnOK->setText(getLang("btnOK"));
  if (auto clip = dragBar->container()) {
    ball_ = clip->getChildByName("btnBall");
    bar_ = clip->getChildByName("bar");
  }
  dragBar->addEvent(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) {
    dragging_ = true;
    // Any release ends the drag, also one outside the screen, so the stage hears it.
    rt::Stage* s = dragBar->content() ? dragBar->content()->stage() : nullptr;
    // A second press while the listener is still attached must not add another, because upId_ can
    // hold only one id for removal.
    if (s && stage_.expired()) {
      stage_ = s->weak_from_this();
      // The listener belongs to the stage, so it checks this token before touching the screen; the
      // token expires with alive_.
      std::weak_ptr<int> alive = alive_;
      upId_ = s->addEventListener(rt::MouseEvent::MOUSE_UP, [this, alive](rt::Event& up) {
        if (!alive.expired()) endDrag(static_cast<rt::MouseEvent&>(up));
      });
    }
  });
  addEvent(rt::MouseEvent::MOUSE_MOVE, [this](rt::Event& e) {
    if (dragging_) moveTo(static_cast<rt::MouseEvent&>(e).stageX());
  });
  if (auto clip = dragBar->moviceClip()) clip->gotoAndStop(1);
  if (ball_) ball_->setX(0);
  if (bar_) bar_->setWidth(0);
  // The knob's own width is taken off the track, so a 200-wide clip with a 20-wide knob gives 180.
  // It is measured after the knob and bar are back at the start.
  travel_ = ball_ ? std::max(0.0, dragBar->width() - ball_->width()) : 0.0;
}

void UIBuyFrequencyMain::update() {
  if (!loaded()) return;
  // A type given as a number or as its text; a showing without one keeps the last.
  if (!data().value().isNone()) type_ = data().value().toInt();
  reset();
}

void UIBuyFrequencyMain::onRemove() {
  detachStage();
  UIBase::onRemove();
}

std::int64_t UIBuyFrequencyMain::bought() const {
  if (!userProxy) return 0;
  switch (type_) {
    case 1:
      return userProxy->buyFilmCon;
    case 2:
      return userProxy->buyWorkCon;
    case 3:
      return userProxy->buyHdCdCon;
    default:
      return 0;
  }
}

void UIBuyFrequencyMain::reset() {
  dragging_ = false;
  detachStage();
  if (ball_) ball_->setX(0);
  if (bar_) bar_->setWidth(0);
  const std::vector<int> ceilings = userProxy ? userProxy->buyNumber() : std::vector<int>{};
  // Types count from 1 and the list from 0. A type outside the list, or a missing proxy, gives a
  // ceiling of 0.
  max = type_ >= 1 && type_ <= static_cast<int>(ceilings.size()) ? ceilings[static_cast<std::size_t>(type_ - 1)] : 0;
  count_ = 1;
  txtTip->setText(getLang("txtTip", {rt::Value(getLang("type" + std::to_string(type_))), rt::Value(max)}));
  showTexts();
}

void UIBuyFrequencyMain::moveTo(double stageX) {
  auto clip = dragBar->content();
  if (!clip || !ball_) return;
  // The mouse reports stage coordinates, but the knob is placed in the clip's own, so x is
  // converted before it is clamped to the track.
  const double local = clip->globalToLocal({stageX, 0}).x;
  const double x = std::clamp(local, 0.0, travel_);
  ball_->setX(x);
  if (bar_) bar_->setWidth(x);
  count_ = countAt(max, x, travel_);
  showTexts();
}

void UIBuyFrequencyMain::endDrag(const rt::MouseEvent& up) {
  if (!dragging_) return;
  auto view = content();
  // A release over the screen sets the final count; one elsewhere keeps the count from the last
  // move.
  if (view && view->hitTestPoint(up.stageX(), up.stageY())) moveTo(up.stageX());
  dragging_ = false;
  detachStage();
}

void UIBuyFrequencyMain::detachStage() {
  if (auto s = stage_.lock()) s->removeEventListener(rt::MouseEvent::MOUSE_UP, upId_);
  // Forgetting the stage makes stage_ expired again, which is what lets the next press attach a
  // listener.
  stage_.reset();
  upId_ = 0;
}

void UIBuyFrequencyMain::showTexts() {
  const std::int64_t b = bought();
  // As text: a count past 32 bits or a price past a double's shortest form still reads whole.
  const auto times = [this](std::int64_t n) { return getLang("txtCount", {rt::Value(std::to_string(n))}); };
  // The knob's label adds the purchases already made, unlike txtCount: with 2 bought and 3 chosen
  // it shows 5, and txtCount shows 3. Without a knob the cast gives null and the label is skipped.
  if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(ball_))
    UIText::setTextFieldText(std::dynamic_pointer_cast<rt::TextField>(box->getChildByName("txt")), times(count_ + b));
  txtMin->setText(times(b));
  txtMax->setText(times(max));
  txtCount->setText(times(count_));
  txtMoney->setText(getLang("txtMoney", {rt::Value(std::to_string(price(type_, b, count_)))}));
}

void UIBuyFrequencyMain::buy() {
  const char* method = methodOf(type_);
  // A type without a server method sends nothing, even though the texts are still shown for it.
  if (!method || !AppUtil::AMF) return;
  std::weak_ptr<int> alive = alive_;
  // Only the count is sent, not the price shown. The screen closes in the reply, which may arrive
  // after the screen is gone, hence the token.
  AppUtil::AMF->open(method, {rt::Value(count_)}, [this, alive](const rt::Value&) {
    if (alive.expired()) return;
    AppUtil::send(Notis::UI_HIDE, rt::Value(NAME));
    AppUtil::send(Notis::UI_SHOW_MSG, rt::Value(getLang("buy_success")));
  });
}
