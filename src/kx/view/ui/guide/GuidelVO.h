#pragma once
// One step of the tutorial guide: the control to press, the instruction beside it, the side
// of the pointer, the screen that holds the next step's control, and what runs around it.

#include <functional>
#include <string>

struct GuidelVO {
  static constexpr int L = 1;  // the pointer at the control's left edge
  static constexpr int R = 2;  // at its right edge

  using Action = std::function<void()>;

  std::string target;     // segments joined by "."
  std::string msg;        // the instruction, resolved
  int direction = L;      // L or R
  std::string next;       // mediator name; empty on a last step
  Action starRhand;       // each time the step is drawn, before the pointer is placed
  Action endRhand;        // on the press, before the step advances
  std::string waitNotis;  // awaited after the press, before the next screen; empty for none

  // A second argument that starts with a character up to "z" is a key of the guide's
  // language file; anything else (a Chinese text) is the message itself.
  static GuidelVO create(std::string target, std::string keyOrText, int side, std::string next = {}, Action start = {},
                         Action end = {}, std::string waitNotis = {});
};
