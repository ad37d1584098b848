#include "kx/view/layer/office/TimerPanel.h"

void TimerPanel::setViewComponent(rt::Any view) {
  UIBaseControl::setViewComponent(std::move(view));
  if (content()) setFileName("ui");
}

const BindTable& TimerPanel::bindTable() const {
  static const BindTable table =
      Binds<TimerPanel>().KX_BIND(itemsLine).KX_BIND(btnUp).KX_BIND(btnDown).drag("dragPage", &TimerPanel::dragPage);
  return table;
}
