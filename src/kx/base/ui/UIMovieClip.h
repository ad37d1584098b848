#pragma once
// A clip of a package, driven by frame.

#include "kx/base/ui/UIControl.h"

class UIMovieClip : public UIControl {
 public:
  using UIControl::UIControl;
  std::shared_ptr<rt::MovieClip> movieClip() const { return moviceClip(); }
};
