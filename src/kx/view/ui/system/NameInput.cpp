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
  text_->setText(VOUtil::getChat());
  listener_ = text_->addEvent(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) {
    if (text_->text() == VOUtil::getChat()) text_->setText("");
  });
}

void NameInput::detach() {
  if (text_ && listener_) text_->removeEvent(rt::MouseEvent::MOUSE_DOWN, listener_);
  listener_ = 0;
}

std::string NameInput::typed() const { return text_ ? text_->text() : std::string(); }

bool NameInput::check(const std::string& refusal) const {
  if (NameRule::accepted(typed(), VOUtil::getChat())) return true;
  AppUtil::send(Notis::UI_SHOW_MSG, rt::Value(refusal));
  return false;
}
