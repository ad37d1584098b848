/*
 * Ties the result text and button to the view and sets the file name once there is content.
 */
#include "kx/view/layer/office/ResultPanel.h"

void ResultPanel::setViewComponent(rt::Any view) {
  UIBaseControl::setViewComponent(std::move(view));
  if (content()) setFileName("ui");
}

const BindTable& ResultPanel::bindTable() const {
  static const BindTable table = Binds<ResultPanel>().KX_BIND(txtResult).KX_BIND(btnResult);
  return table;
}
