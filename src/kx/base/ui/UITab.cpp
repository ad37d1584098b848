#include "kx/base/ui/UITab.h"

void UITab::click() {
  if (list_) {
    for (std::size_t i = 0; i < list_->count(); ++i) {
      auto other = std::dynamic_pointer_cast<UITab>(list_->element(i));
      if (other && other.get() != this) other->setSelected(false);
    }
  }
  setSelected(true);
  // A tab selects rather than flips, so the check box's own click is passed over.
  UIButton::click();  // NOLINT(bugprone-parent-virtual-call)
}

void UITab::onRemove() {
  list_ = nullptr;
  UICheckBox::onRemove();
}
