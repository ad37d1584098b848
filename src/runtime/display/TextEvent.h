#pragma once
// Text events: typed text before it enters a field (cancelable) and clicks on "event:" links.

#include "runtime/display/Event.h"

namespace rt {

class TextEvent : public Event {
 public:
  static constexpr const char* TEXT_INPUT = "textInput";
  static constexpr const char* LINK = "link";

  TextEvent(std::string type, std::string text, bool cancelable = false)
      : Event(std::move(type), true, cancelable), text_(std::move(text)) {}
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace rt
