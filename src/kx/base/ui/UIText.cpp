/*
 * Reads and writes a text field that is looked up from the view at each call, not stored. Without
 * a field the getters give an empty string or 0 and the setters leave the screen alone. The
 * editable flag is kept here and reapplied when a view is bound.
 */
#include "kx/base/ui/UIText.h"

#include "kx/util/AppUtil.h"
#include "kx/util/VOUtil.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/TextField.h"
#include "runtime/kit/Format.h"

void UIText::setTextFieldText(const std::shared_ptr<rt::TextField>& field, std::string_view text) {
  if (!field) return;
  if (text.empty()) {
    field->setText("");
    return;
  }
  VOUtil::setFieldText(*field, text);
}

void UIText::setViewComponent(rt::Any view) {
  UIControl::setViewComponent(std::move(view));
  if (auto f = textField()) applyEdit(*f);
}

std::shared_ptr<rt::TextField> UIText::textField() const {
  if (auto t = std::dynamic_pointer_cast<rt::TextField>(content())) return t;
  if (auto c = container()) return c->findDescendant<rt::TextField>();
  return nullptr;
}

std::string UIText::text() const {
  auto f = textField();
  return f ? f->text() : std::string();
}

void UIText::setText(std::string_view text) { setTextFieldText(textField(), text); }

void UIText::setMoney(int v) {
  // Stored before the field is looked up, so money() answers even without a field. setText() does
  // not touch this data.
  setData(rt::Any(v));
  if (auto f = textField()) f->setText(rt::groupDigits(v));
}

void UIText::setValue(double v) {
  setData(rt::Any(v));
  if (auto f = textField()) f->setText(rt::numberToString(v));
}

void UIText::setEnableEdit(bool v) {
  auto f = textField();
  // Without a field the flag keeps its old value, so a request made before binding is not carried
  // over.
  if (!f) return;
  editable_ = v;
  applyEdit(*f);
}

void UIText::applyEdit(rt::TextField& field) const {
  field.setType(editable_ ? rt::TextFieldType::Input : rt::TextFieldType::Dynamic);
  field.setSelectable(editable_);
}

int UIText::maxChars() const {
  auto f = textField();
  return f ? f->maxChars() : 0;
}

void UIText::setMaxChars(int n) {
  if (auto f = textField()) f->setMaxChars(n);
}

std::string UIText::restrict() const {
  auto f = textField();
  return f ? f->restrict() : std::string();
}

void UIText::setRestrict(std::string_view chars) {
  if (auto f = textField()) f->setRestrict(chars);
}
