/*
 * Ties a text field to its placeholder and to the name rule, so a screen attaches the field once
 * and asks check() before sending.
 */
#include "kx/view/ui/system/NameInput.h"

#include "kx/base/ui/UIText.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/util/VOUtil.h"
#include "kx/view/ui/system/NameRule.h"
#include "runtime/display/MouseEvent.h"

void NameInput::attach(std::shared_ptr<UIText> text) {
  detach();
  text_ = std::move(text);
  if (!text_) return;
  text_->setEnableEdit(true);
  text_->setMaxChars(MAX_CHARS);
  placeholder_.show(text_, VOUtil::getChat(), rt::MouseEvent::MOUSE_DOWN);
}

// Only the placeholder lets go; text_ is kept, so typed() still returns the field's text
// afterwards.
void NameInput::detach() { placeholder_.detach(); }

std::string NameInput::typed() const { return text_ ? text_->text() : std::string(); }

bool NameInput::check(const std::string& refusal) const {
  if (NameRule::accepted(typed(), VOUtil::getChat())) return true;
  AppUtil::send(Notis::UI_SHOW_MSG, rt::Value(refusal));
  return false;
}
