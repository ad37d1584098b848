#pragma once
// A button symbol (up, over and down pictures) or any clip used as one.

#include <functional>
#include <memory>
#include <string>

#include "kx/base/ui/UIControl.h"

namespace rt {
class SimpleButton;
}

class UIButton : public UIControl {
 public:
  using Handler = std::function<void(UIButton&)>;

  explicit UIButton(Handler rhand = {}) : rhand(std::move(rhand)) {}

  Handler rhand;  // called on every click

  void setViewComponent(rt::Any view) override;

  // The label last written on a button symbol.
  const std::string& text() const { return label_; }
  void setText(std::string_view label);
  std::shared_ptr<rt::SimpleButton> simpleButton() const { return button(); }

  // Runs the click as if the player had clicked.
  void testClick() { click(); }

 protected:
  virtual void click();

 private:
  std::string label_;
};
