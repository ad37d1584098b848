#include "kx/view/layer/office/TimerPanelItem.h"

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
