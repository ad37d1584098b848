#pragma once
// One of the company's own sales on a machine row: the film, the quantity and the time left,
// counted down on the panel's own clock.

#include <memory>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/FilmProduceSellVO.h"
#include "runtime/core/Timer.h"

class UISellPanel : public UIBaseControl {
 public:
  static constexpr std::int64_t TICK_MS = 1000;

  std::shared_ptr<UIText> txtContent1 = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtContent2 = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtContent3 = std::make_shared<UIText>();

  const BindTable& bindTable() const override;
  void setData(rt::Any value) override;
  void onRemove() override;

  std::shared_ptr<FilmProduceSellVO> sale() const { return data().get<FilmProduceSellVO>(); }
  void tick();
  bool timerRunning() const { return timer_ && timer_->running(); }

 private:
  void clearTexts();

  std::unique_ptr<rt::Timer> timer_;
  double clockMs_ = 0;
};
