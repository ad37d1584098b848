#pragma once
// A text field of a package (or a clip holding one).

#include <memory>
#include <string>
#include <string_view>

#include "kx/base/ui/UIControl.h"

namespace rt {
class TextField;
}

class UIText : public UIControl {
 public:
  using UIControl::UIControl;

  // The one way texts reach the screen: none or empty clears; a text reference is resolved;
  // a text containing "<html>" is shown as HTML. Outside text (Lang::plain) is shown as it is.
  static void setTextFieldText(const std::shared_ptr<rt::TextField>& field, std::string_view text);

  void setViewComponent(rt::Any view) override;

  std::string text() const;
  void setText(std::string_view text);
  // Keeps the number as data and shows it with digit grouping.
  int money() const { return data().value().toInt(); }
  void setMoney(int v);
  double value() const { return data().value().toNumber(); }
  void setValue(double v);

  // The view when it is a text field, else its first text field.
  std::shared_ptr<rt::TextField> textField() const;
  bool enableEdit() const { return editable_; }
  void setEnableEdit(bool v);
  int maxChars() const;
  void setMaxChars(int n);
  std::string restrict() const;
  void setRestrict(std::string_view chars);

 private:
  void applyEdit(rt::TextField& field) const;
  bool editable_ = false;
};
