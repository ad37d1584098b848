#pragma once
// Pointer events. Coordinates are in stage pixels; local ones in the current target's space.

#include "runtime/display/Event.h"

namespace rt {

class DisplayObject;

class MouseEvent : public Event {
 public:
  static constexpr const char* CLICK = "click";
  static constexpr const char* MOUSE_DOWN = "mouseDown";
  static constexpr const char* MOUSE_UP = "mouseUp";
  static constexpr const char* MOUSE_MOVE = "mouseMove";
  static constexpr const char* MOUSE_OVER = "mouseOver";
  static constexpr const char* MOUSE_OUT = "mouseOut";
  static constexpr const char* ROLL_OVER = "rollOver";
  static constexpr const char* ROLL_OUT = "rollOut";

  MouseEvent(std::string type, bool bubbles, double stageX, double stageY, bool buttonDown = false)
      : Event(std::move(type), bubbles, false), stageX_(stageX), stageY_(stageY), buttonDown_(buttonDown) {}

  double stageX() const { return stageX_; }
  double stageY() const { return stageY_; }
  // In the coordinate space of the current target (or the target before dispatch).
  double localX() const;
  double localY() const;
  bool buttonDown() const { return buttonDown_; }
  // For over/out and roll events: the object the pointer came from or goes to.
  DisplayObject* relatedObject() const { return related_; }
  void setRelatedObject(DisplayObject* o) { related_ = o; }

 private:
  double stageX_;
  double stageY_;
  bool buttonDown_;
  DisplayObject* related_ = nullptr;
};

}  // namespace rt
