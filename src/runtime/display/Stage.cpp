/*
 * Turns raw host input into events on the display tree. Pointer calls find a target with targetAt,
 * let updateOver report what was left and entered, and then dispatch the move, press, release or
 * click. Keys and typed text go to the focused object, which setFocus changes. The focused,
 * hovered and pressed objects are held weakly, so removed ones can be destroyed; methods lock them
 * for the duration of a dispatch because listeners may drop the last reference.
 */
#include "runtime/display/Stage.h"

#include <algorithm>

#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"

namespace rt {

namespace {

// The object and its ancestors below the stage, nearest first, kept alive.
std::vector<DisplayObjectPtr> chainOf(DisplayObject* o) {
  // The stage itself is left out, so it gets no roll events.
  std::vector<DisplayObjectPtr> chain;
  for (; o && !dynamic_cast<Stage*>(o); o = o->parent()) {
    if (auto p = o->weak_from_this().lock()) chain.push_back(std::move(p));
  }
  return chain;
}

bool inChain(const std::vector<DisplayObjectPtr>& chain, const DisplayObject* o) {
  return std::any_of(chain.begin(), chain.end(), [o](auto& p) { return p.get() == o; });
}

}  // namespace

Stage::Stage(int width, int height) : width_(width), height_(height) { stage_ = this; }

void Stage::setSize(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  invalidate();
  // The new size is stored first, so listeners read the current values.
  Event e(Event::RESIZE);
  dispatchEvent(e);
}

void Stage::setColor(std::uint32_t rgb) {
  if (rgb == color_) return;
  color_ = rgb;
  invalidate();
}

void Stage::rootInvalidated() {
  if (invalidateHook_) invalidateHook_();
}

InteractiveObject* Stage::focus() const { return dynamic_cast<InteractiveObject*>(focus_.lock().get()); }

void Stage::setFocus(InteractiveObject* object) {
  auto old = focus_.lock();
  if (old.get() == object) return;
  // The old field loses focus before the new one gains it. The hook receives the new field only if
  // it accepts input, and null for any other object.
  if (auto* tf = dynamic_cast<TextField*>(old.get())) tf->setFocused(false);
  focus_ = object ? object->weak_from_this() : std::weak_ptr<DisplayObject>();
  auto* tf = dynamic_cast<TextField*>(object);
  if (tf && tf->type() == TextFieldType::Input) {
    tf->setFocused(true);
  } else {
    tf = nullptr;
  }
  if (textInputHook_) textInputHook_(tf);
}

InteractiveObject* Stage::targetAt(double x, double y) {
  PointerHit h = hitLocal({x, y});
  // A hit on something that takes no pointer input also falls back to the stage.
  return h.target ? h.target : this;
}

void Stage::dispatchMouse(InteractiveObject* target, const char* type, double x, double y) {
  MouseEvent e(type, true, x, y, buttonDown_);
  target->dispatchEvent(e);
}

void Stage::updateOver(InteractiveObject* target, double x, double y) {
  auto old = over_.lock();
  if (old.get() == target) return;
  // Listeners below may remove the target from the tree, so a reference is held here.
  auto keep = target->weak_from_this().lock();
  // Both chains are taken before any dispatch, so listeners that change the tree do not alter who
  // is notified.
  auto oldChain = chainOf(old.get()), newChain = chainOf(target);
  if (old) {
    MouseEvent out(MouseEvent::MOUSE_OUT, true, x, y, buttonDown_);
    out.setRelatedObject(target);
    old->dispatchEvent(out);
    for (auto& o : oldChain) {
      // Shared ancestors were not left. Moving from B to C inside A sends rollOut to B and
      // rollOver to C, and nothing to A.
      if (inChain(newChain, o.get())) continue;
      MouseEvent roll(MouseEvent::ROLL_OUT, false, x, y, buttonDown_);
      roll.setRelatedObject(target);
      o->dispatchEvent(roll);
    }
  }
  over_ = target->weak_from_this();
  MouseEvent over(MouseEvent::MOUSE_OVER, true, x, y, buttonDown_);
  over.setRelatedObject(old.get());
  target->dispatchEvent(over);
  // Walks the chain backwards, so outer objects are entered before inner ones, the reverse of
  // leaving.
  for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
    if (inChain(oldChain, it->get())) continue;
    MouseEvent roll(MouseEvent::ROLL_OVER, false, x, y, buttonDown_);
    roll.setRelatedObject(old.get());
    (*it)->dispatchEvent(roll);
  }
}

void Stage::pointerMove(double x, double y) {
  InteractiveObject* t = targetAt(x, y);
  auto keep = t->weak_from_this().lock();
  updateOver(t, x, y);
  dispatchMouse(t, MouseEvent::MOUSE_MOVE, x, y);
}

void Stage::pointerDown(double x, double y) {
  InteractiveObject* t = targetAt(x, y);
  auto keep = t->weak_from_this().lock();
  // Runs before buttonDown_ changes, so over and roll events caused by this call report the button
  // as it was before the press.
  updateOver(t, x, y);
  buttonDown_ = true;
  auto* tf = dynamic_cast<TextField*>(t);
  // Pressing anything but an input field clears the focus.
  setFocus(tf && tf->type() == TextFieldType::Input ? t : nullptr);
  down_ = t->weak_from_this();
  dispatchMouse(t, MouseEvent::MOUSE_DOWN, x, y);
}

void Stage::pointerUp(double x, double y) {
  InteractiveObject* t = targetAt(x, y);
  auto keep = t->weak_from_this().lock();
  updateOver(t, x, y);
  buttonDown_ = false;
  // A click needs press and release on the same object. If the pressed one was destroyed, the lock
  // gives null and no click follows.
  bool click = down_.lock().get() == t;
  // Cleared before dispatch, so listeners cannot meet a stale press.
  down_.reset();
  dispatchMouse(t, MouseEvent::MOUSE_UP, x, y);
  if (click) dispatchMouse(t, MouseEvent::CLICK, x, y);
}

void Stage::keyDown(int keyCode, std::uint32_t charCode, bool shift, bool ctrl) {
  auto f = focus_.lock();
  DisplayObject* target = f ? f.get() : this;
  KeyboardEvent e(KeyboardEvent::KEY_DOWN, keyCode, charCode, shift, ctrl);
  target->dispatchEvent(e);
  // Listeners see the key first and can prevent the field from handling it. The field is the one
  // focused before dispatch, even if a listener moved the focus.
  if (auto* tf = dynamic_cast<TextField*>(target); tf && !e.isDefaultPrevented()) tf->handleKey(keyCode);
}

void Stage::keyUp(int keyCode, std::uint32_t charCode, bool shift, bool ctrl) {
  auto f = focus_.lock();
  DisplayObject* target = f ? f.get() : this;
  KeyboardEvent e(KeyboardEvent::KEY_UP, keyCode, charCode, shift, ctrl);
  target->dispatchEvent(e);
}

void Stage::textInput(const std::string& text) {
  auto f = focus_.lock();
  if (auto* tf = dynamic_cast<TextField*>(f.get())) {
    // The text being composed is cleared before the committed text goes in.
    tf->setComposition("", 0);
    tf->userInput(text);
  }
}

void Stage::textEditing(const std::string& text, int cursor) {
  auto f = focus_.lock();
  if (auto* tf = dynamic_cast<TextField*>(f.get())) tf->setComposition(text, cursor);
}

Cursor Stage::cursor() const {
  auto over = over_.lock();
  // The input field is checked before its ancestors, so one inside a button-mode sprite still
  // shows the text cursor.
  if (auto* tf = dynamic_cast<TextField*>(over.get()); tf && tf->type() == TextFieldType::Input) return Cursor::IBeam;
  // Any ancestor can supply the hand, so a label inside a button-mode sprite shows it too.
  for (DisplayObject* o = over.get(); o; o = o->parent()) {
    if (auto* s = dynamic_cast<Sprite*>(o); s && s->buttonMode() && s->useHandCursor()) return Cursor::Hand;
    if (auto* b = dynamic_cast<SimpleButton*>(o); b && b->useHandCursor()) return Cursor::Hand;
  }
  return Cursor::Arrow;
}

void Stage::tick() { broadcastEnterFrame(); }

}  // namespace rt
