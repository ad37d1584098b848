/*
 * Shows a running sale and hides itself once the sale is over. setData takes the server time once
 * and starts a timer; from then on tick advances that private clock by a fixed step and rewrites
 * the texts, without asking for the server time again.
 */
#include "kx/view/ui/commercial/UISellPanel.h"

#include <cmath>

#include "kx/base/KXFacade.h"
#include "kx/proxy/UserProxy.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/util/TweenUtil.h"
#include "runtime/kit/Format.h"
#include "runtime/mvc/Facade.h"

const BindTable& UISellPanel::bindTable() const {
  static const BindTable table = Binds<UISellPanel>().KX_BIND(txtContent1).KX_BIND(txtContent2).KX_BIND(txtContent3);
  return table;
}

void UISellPanel::setData(rt::Any value) {
  UIBaseControl::setData(std::move(value));
  if (!sale()) {
    if (timer_) timer_->stop();
    setVisible(false);
    return;
  }
  setVisible(true);
  clockMs_ = AppUtil::severTime.ms();
  clearTexts();
  // The timer is made on the first sale and reused for later ones; its callback may hold a bare
  // this because the panel owns it.
  if (!timer_) {
    timer_ = std::make_unique<rt::Timer>(TweenUtil::loop(), TICK_MS);
    timer_->onTimer = [this] { tick(); };
  }
  // Start must come before the direct tick: for a sale already over, tick stops the timer again,
  // and the opposite order would leave it running behind a hidden panel.
  timer_->start();
  tick();
}

void UISellPanel::onRemove() {
  if (timer_) timer_->stop();
  timer_.reset();
  UIBaseControl::onRemove();
}

void UISellPanel::tick() {
  auto s = sale();
  if (!s) return;
  clockMs_ += static_cast<double>(TICK_MS);
  const double left = s->event_time - clockMs_ / 1000;
  if (left <= 0) {
    if (timer_) timer_->stop();
    clearTexts();
    setVisible(false);
    return;
  }
  std::string name;
  if (AppUtil::facade) {
    if (auto user = AppUtil::facade->retrieveProxyAs<UserProxy>(UserProxy::NAME)) {
      for (const auto& f : user->filmList)
        if (f->film_sn == s->film_sn) name = f->film_name;
    }
  }
  txtContent1->setText(getLang("content1", {Lang::plain(name)}));
  txtContent2->setText(getLang("content2", {s->sell_quantity}));
  // A remainder of 90.4 seconds is shown as 90.
  txtContent3->setText(getLang("content3", {rt::formatDuration(static_cast<std::int64_t>(std::floor(left)))}));
}

void UISellPanel::clearTexts() {
  txtContent1->setText("");
  txtContent2->setText("");
  txtContent3->setText("");
}
