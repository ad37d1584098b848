/*
 * Carries one key press or release to listeners, with its values fixed at construction. Stage
 * creates the event and dispatches it to the focused object, or to itself when nothing has focus.
 */
#pragma once
// Key events, with key codes as a Flash-like runtime numbers them.

#include <cstdint>

#include "runtime/display/Event.h"

namespace rt {

namespace Keyboard {
// These are compared with keyCode(), not charCode(): 35 is the End key here but '#' as an ASCII
// character.
inline constexpr int BACKSPACE = 8;
inline constexpr int TAB = 9;
inline constexpr int ENTER = 13;
inline constexpr int SHIFT = 16;
inline constexpr int CONTROL = 17;
inline constexpr int ESCAPE = 27;
inline constexpr int SPACE = 32;
inline constexpr int END = 35;
inline constexpr int HOME = 36;
inline constexpr int LEFT = 37;
inline constexpr int UP = 38;
inline constexpr int RIGHT = 39;
inline constexpr int DOWN = 40;
inline constexpr int DELETE = 46;
}  // namespace Keyboard

class KeyboardEvent : public Event {
 public:
  static constexpr const char* KEY_DOWN = "keyDown";
  static constexpr const char* KEY_UP = "keyUp";

  // A listener that prevents the default of a key-down event stops Stage from passing the key to
  // the focused text field.
  KeyboardEvent(std::string type, int keyCode, std::uint32_t charCode = 0, bool shift = false, bool ctrl = false)
      : Event(std::move(type), true, true), keyCode_(keyCode), charCode_(charCode), shift_(shift), ctrl_(ctrl) {}

  int keyCode() const { return keyCode_; }
  std::uint32_t charCode() const { return charCode_; }
  bool shiftKey() const { return shift_; }
  bool ctrlKey() const { return ctrl_; }

 private:
  int keyCode_;
  std::uint32_t charCode_;
  bool shift_;
  bool ctrl_;
};

}  // namespace rt
