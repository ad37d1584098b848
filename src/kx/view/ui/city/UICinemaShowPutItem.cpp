/*
 * Draws one schedule row and counts it down with a one-second timer. setData() takes the starting
 * time from the server clock, and timerHandler() then advances the row's own clock and redraws;
 * the tab notice decides which texts are drawn. When the count reaches 0 the timer stops and, once
 * the server clock has passed the end, the user's ended sales and showings are sent to the results
 * screen. A row can be given one record after another, so setData() first cancels what the
 * previous one left waiting.
 */
#include "kx/view/ui/city/UICinemaShowPutItem.h"

#include <cmath>

#include "kx/base/KXFacade.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/FilmUtil.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/util/TweenUtil.h"
#include "kx/view/ui/city/CinemaUtil.h"
#include "kx/view/ui/goods/UISalesResults.h"
#include "runtime/kit/Format.h"
#include "runtime/mvc/Facade.h"

namespace {

const std::string kPicture = "res/img/goods/" + std::to_string(CinemaUtil::GOODS_PICTURE) + ".jpg";

}  // namespace

const BindTable& UICinemaShowPutItem::bindTable() const {
  static const BindTable table =
      Binds<UICinemaShowPutItem>().KX_BIND(image).KX_BIND(itemsTxt).KX_BIND(txtTime).KX_BIND(txtTime2);
  return table;
}

void UICinemaShowPutItem::onRegister() {
  UIBaseControl::onRegister();
  timer_ = std::make_unique<rt::Timer>(TweenUtil::loop(), TICK_MS);
  timer_->onTimer = [this] { timerHandler(); };
  timer_->start();
}

void UICinemaShowPutItem::onRemove() {
  // Both callbacks hold a bare this, so neither timer may go on after the row is removed.
  timer_.reset();
  endCheck_.reset();
  UIBaseControl::onRemove();
}

std::vector<std::string> UICinemaShowPutItem::listNotificationInterests() const { return {SELECTED}; }

void UICinemaShowPutItem::handleNotification(const rt::Notification& note) { mode_ = note.getBody().value().toInt(); }

void UICinemaShowPutItem::setData(rt::Any value) {
  UIBaseControl::setData(std::move(value));
  // Cancels the previous record's waiting end check, also when the row now gets no showing.
  endCheck_.reset();
  auto s = showing();
  setVisible(s != nullptr);
  if (!s) return;
  clockMs_ = AppUtil::severTime.ms();
  // The previous record's end may have stopped the timer; before onRegister() there is none and
  // the row is just drawn once.
  if (timer_) timer_->start();
  // This call adds one tick straight away: for a showing that ends at 1000 s with the server at
  // 990 s, the row's clock stands at 991 s and 9 s are left.
  timerHandler();
}

std::string UICinemaShowPutItem::line(int n, const std::vector<rt::Value>& args) const {
  return getLang("itemsTxt_" + std::to_string(mode_) + "_" + std::to_string(n), args);
}

void UICinemaShowPutItem::timerHandler() {
  if (image->url() != kPicture) image->setGoodsType(CinemaUtil::GOODS_PICTURE);
  auto s = showing();
  if (!s) return;
  // Cleared on every tick because showTexts() fills these two only in mode 3; otherwise they would
  // keep that tab's texts after a change of mode.
  txtTime->setText("");
  txtTime2->setText("");
  clockMs_ += static_cast<double>(TICK_MS);
  const auto left = static_cast<std::int64_t>(std::trunc(s->event_time - clockMs_ / 1000.0));
  showTexts(*s, left);
  if (left <= 0) endReached(*s);
}

void UICinemaShowPutItem::showTexts(const FilmBroadcastSellVO& s, std::int64_t left) {
  std::string last;
  if (mode_ == 1) {
    last = line(7, {rt::formatDuration(left)});
  } else if (mode_ == 2) {
    last = line(7, {rt::formatDuration(CinemaUtil::untilStart(left))});
  } else if (mode_ == 3) {
    // The state follows the server clock while the duration follows the row's clock, so near the
    // end they can differ briefly: no time left, yet not over.
    const auto w = CinemaUtil::window(s.event_time - AppUtil::severTime.seconds());
    const int state = w == CinemaUtil::Window::Booked ? 1 : w == CinemaUtil::Window::Running ? 2 : 0;
    const std::string duration = left <= 0 ? rt::formatDuration(0) : rt::formatDuration(CinemaUtil::untilStart(left));
    // The language file has no texts for a showing that is over: its state stays empty.
    if (state == 0) {
      last = line(7, {""});
      txtTime->setText(rt::formatDuration(0));
    } else {
      last = line(7, {getLang("status_" + std::to_string(state))});
      txtTime->setText(line(9, {duration, getLang("time_" + std::to_string(state))}));
    }
    txtTime2->setText(line(8, {Lang::plain(CinemaUtil::buildingName(s.street_building_id))}));
  }
  const std::string values[LINES - 1] = {
      Lang::plain(CinemaUtil::filmText(s, "film_name")),
      Lang::plain(s.company_name),
      Lang::plain(FilmUtil::getFilmType(CinemaUtil::filmNumber(s, "film_type"))),
      Lang::plain(FilmUtil::getFilmTheme(CinemaUtil::filmNumber(s, "film_theme"))),
      std::to_string(CinemaUtil::filmNumber(s, "film_score")),
      std::to_string(CinemaUtil::filmNumber(s, "screenplay_score")),
  };
  // With LINES at 7, fields 0 to 5 take values[0] to values[5] in texts 1 to 6, and field 6 takes
  // the line built above for the mode.
  for (std::size_t i = 0; i < itemsTxt.size() && i < LINES; ++i)
    itemsTxt[i]->setText(i + 1 < LINES ? line(static_cast<int>(i) + 1, {values[i]}) : last);
}

// The row runs a second ahead of the server, whose own showing has not ended yet when the row
// reaches 0: the check waits for the server clock to pass the end, so that this very showing
// is among the gains collected.
void UICinemaShowPutItem::endReached(const FilmBroadcastSellVO& s) {
  if (timer_) timer_->stop();
  // For an end at 1000 s and a server clock of 999200 ms this gives 800, so the check runs after
  // 801 ms. At exactly 0 it still waits 1 ms, because ended() takes only times before now.
  const double waitMs = static_cast<double>(s.event_time) * 1000.0 - AppUtil::severTime.ms();
  if (waitMs < 0) {
    checkSalesResults();
    return;
  }
  endCheck_ = std::make_unique<rt::Timer>(TweenUtil::loop(), static_cast<std::int64_t>(waitMs) + 1, 1);
  endCheck_->onTimer = [this] { checkSalesResults(); };
  endCheck_->start();
}

std::vector<rt::Any> UICinemaShowPutItem::ended(const UserProxy& user, double nowSeconds) {
  std::vector<rt::Any> out;
  // The comparison is strict, so an entry that ends at this very moment is left for a later check.
  for (const auto& sale : user.playerSellList)
    if (sale && sale->event_time < nowSeconds) out.emplace_back(sale);
  for (const auto& show : user.playbroadcastList)
    if (show && show->event_time < nowSeconds) out.emplace_back(show);
  return out;
}

void UICinemaShowPutItem::checkSalesResults() {
  if (!AppUtil::facade) return;
  auto user = AppUtil::facade->retrieveProxyAs<UserProxy>(UserProxy::NAME);
  if (!user) return;
  auto list = ended(*user, AppUtil::severTime.seconds());
  if (list.empty()) return;
  AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UISalesResults>(rt::Any::of(std::move(list))), UISalesResults::NAME);
}
