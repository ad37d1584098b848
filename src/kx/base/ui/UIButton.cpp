/*
 * Turns a view into a clickable button and writes its label. Taking a view registers the click
 * listener, which leads through click() to rhand; testClick() enters at the same point.
 */
#include "kx/base/ui/UIButton.h"

#include "kx/base/ui/UIText.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/TextField.h"

namespace {

std::shared_ptr<rt::TextField> firstField(const rt::DisplayObjectPtr& o) {
  if (auto t = std::dynamic_pointer_cast<rt::TextField>(o)) return t;
  if (auto c = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(o)) return c->findDescendant<rt::TextField>();
  return nullptr;
}

void writeLabel(const rt::DisplayObjectPtr& o, std::string_view label) {
  if (auto t = firstField(o)) {
    // Keeps the label from taking pointer input meant for the button.
    t->setMouseEnabled(false);
    UIText::setTextFieldText(t, label);
  }
}

}  // namespace

void UIButton::setViewComponent(rt::Any view) {
  // The base goes first because it drops the recorded listeners; a click listener added before it
  // would be lost.
  UIControl::setViewComponent(std::move(view));
  if (!content()) return;
  addEvent(rt::MouseEvent::CLICK, [this](rt::Event&) { click(); });
  setButtonModel();
}

void UIButton::setText(std::string_view label) {
  if (label == label_) return;
  if (auto b = simpleButton()) {
    label_ = label;
    // Each picture of a symbol has its own text field, so the label goes into all three.
    for (const auto& s : {b->upState(), b->overState(), b->downState()}) writeLabel(s, label);
  } else if (content()) {
    writeLabel(content(), label);
  }
}

void UIButton::click() {
  // A copy: the callback may close the screen that owns this button.
  if (Handler h = rhand) h(*this);
}
