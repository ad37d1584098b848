#pragma once
// A check box in a group: choosing one tab deselects the others of its list.

#include "kx/base/ui/UICheckBox.h"

class UITab : public UICheckBox {
 public:
  using UICheckBox::UICheckBox;

  // The group: the owner's list this tab belongs to (set by binding).
  const BindList* list() const { return list_; }
  void setList(const BindList* group) { list_ = group; }

  void onRemove() override;

 protected:
  void click() override;

 private:
  const BindList* list_ = nullptr;
};
