/*
 * Shows a hint as the field's real text and empties the field at the first sign of input. show()
 * registers three listeners on the field that all lead to clear(), and detach() takes them off
 * again.
 */
#include "kx/base/ui/Placeholder.h"

#include "kx/base/ui/UIText.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/TextEvent.h"

void Placeholder::show(std::shared_ptr<UIText> field, std::string hint, std::string pressEvent, double alpha) {
  // Has to run before the members are overwritten, since it needs the old field and the old
  // pressEvent_.
  detach();
  field_ = std::move(field);
  hint_ = std::move(hint);
  pressEvent_ = std::move(pressEvent);
  alpha_ = alpha;
  if (!field_) return;
  field_->setText(hint_);
  if (auto view = field_->content()) view->setAlpha(alpha_);
  showing_ = true;
  press_ = field_->addEvent(pressEvent_, [this](rt::Event&) { clear(); });
  // Typed text is inserted after its event, so emptying the field here lets it replace the hint.
  input_ = field_->addEvent(rt::TextEvent::TEXT_INPUT, [this](rt::Event&) { clear(); });
  key_ = field_->addEvent(rt::KeyboardEvent::KEY_DOWN, [this](rt::Event& e) {
    const int key = static_cast<rt::KeyboardEvent&>(e).keyCode();
    if (key == rt::Keyboard::BACKSPACE || key == rt::Keyboard::DELETE) clear();
  });
}

void Placeholder::detach() {
  if (field_) {
    if (press_) field_->removeEvent(pressEvent_, press_);
    if (input_) field_->removeEvent(rt::TextEvent::TEXT_INPUT, input_);
    if (key_) field_->removeEvent(rt::KeyboardEvent::KEY_DOWN, key_);
  }
  // Zero stands for no listener, so a second detach() does nothing more.
  press_ = input_ = key_ = 0;
  showing_ = false;
  field_.reset();
}

// The text is compared too, so once code has written something else into the field, clear() leaves
// it alone.
bool Placeholder::showing() const { return showing_ && field_ && field_->text() == hint_; }

void Placeholder::clear() {
  if (!showing()) return;
  showing_ = false;
  field_->setText("");
  if (auto view = field_->content(); view && alpha_ != 1) view->setAlpha(1);
}
