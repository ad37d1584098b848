/*
 * Holds one process and rewrites the row's texts and price from it on each updateTime. An ended
 * process goes to endHandler, and the result tells the caller to drop it. clear touches only what
 * is shown: the process stays held until setData replaces or removes it.
 */
#include "kx/view/layer/office/TimerPanelItem.h"

#include <algorithm>
#include <cmath>

#include "kx/util/AppUtil.h"
#include "kx/view/layer/office/TimerPanelProcess.h"
#include "runtime/kit/Format.h"

const BindTable& TimerPanelItem::bindTable() const {
  static const BindTable table = Binds<TimerPanelItem>()
                                     .KX_BIND(txtName)
                                     .KX_BIND(txtContent1)
                                     .KX_BIND(txtContent2)
                                     .KX_BIND(txtContent3)
                                     .KX_BIND(txtContent4)
                                     .KX_BIND(btnOK);
  return table;
}

void TimerPanelItem::setData(rt::Any value) {
  UIBaseControl::setData(value);
  auto process = value.get<Trigger>();
  // A value without a Trigger, such as the empty one check passes after an end, frees the row.
  if (!process) {
    process_.reset();
    setVisible(false);
    return;
  }
  process_ = *process;
  setVisible(true);
  btnOK->setVisible(true);
  for (auto* t : {&txtName, &txtContent1, &txtContent2, &txtContent3, &txtContent4}) (*t)->setText("");
}

void TimerPanelItem::clear() {
  for (auto* t : {&txtName, &txtContent1, &txtContent2, &txtContent3, &txtContent4}) (*t)->setText("");
  setVisible(false);
}

bool TimerPanelItem::updateTime(double now) {
  if (!process_) return false;
  // Copied so that the reference given to endHandler stays valid if the handler changes what the
  // row holds.
  const Trigger process = *process_;
  const TimerPanelProcess p = TimerPanelProcess::of(process);
  const double remaining = p.end - now;

  int position = 0;
  int length = 0;
  if (userProxy) {
    const auto& list = userProxy->triggerList;
    length = static_cast<int>(list.size());
    auto it = std::find(list.begin(), list.end(), process);
    // Positions count from 1: the third of seven gives 3 and 7, and a process not in the list
    // gives 0.
    position = it == list.end() ? 0 : static_cast<int>(it - list.begin()) + 1;
  }
  txtName->setText(AppUtil::getLang("@ui.time_name", {p.label.empty() ? "" : AppUtil::getLang(p.label)}));
  txtContent1->setText(AppUtil::getLang("@ui.time_content_1", {position, length}));
  txtContent2->setText(AppUtil::getLang("@ui.time_content_2"));
  txtContent3->setText(AppUtil::getLang("@ui.time_content_3"));
  // Cut to whole seconds; nothing left shows as none.
  const auto seconds = remaining > 0 ? static_cast<std::int64_t>(std::floor(remaining)) : 0;
  txtContent4->setText(AppUtil::getLang("@ui.time_content_4", {rt::formatDuration(seconds)}));
  // Worked out from the uncut time and kept for the panel's speedUp to read.
  price = TimerPanelProcess::price(remaining);

  // Zero left counts as ended. The handler comes after the texts are written, because the panel's
  // end step empties them through clear.
  if (remaining > 0) return false;
  if (endHandler) endHandler(*this, process);
  return true;
}
