#pragma once
// A hint shown in an input field until the player starts on it. The screen names the pointer
// event that starts (a click or a press); typed text and the erasing keys start too, since a
// field can hold the focus without a press (a screen may focus it from code), and typing must
// then replace the hint rather than follow it.

#include <memory>
#include <string>

#include "runtime/display/EventDispatcher.h"

class UIText;

class Placeholder {
 public:
  Placeholder() = default;
  Placeholder(const Placeholder&) = delete;
  Placeholder& operator=(const Placeholder&) = delete;
  ~Placeholder() { detach(); }

  // Puts the hint into the field at `alpha` and listens for the player's start on it.
  void show(std::shared_ptr<UIText> field, std::string hint, std::string pressEvent, double alpha = 1);
  // Stops listening; the field keeps whatever it shows.
  void detach();
  // Whether the field still shows the hint that the player has not started on.
  bool showing() const;

 private:
  void clear();

  std::shared_ptr<UIText> field_;
  std::string hint_;
  std::string pressEvent_;
  double alpha_ = 1;
  bool showing_ = false;
  rt::ListenerId press_ = 0, input_ = 0, key_ = 0;
};
