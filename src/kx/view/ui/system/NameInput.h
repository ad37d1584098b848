#pragma once
// A name input of the creation screens: at most 8 characters, showing the placeholder until
// pressed or typed into; the typed name is checked locally before anything is sent.

#include <memory>
#include <string>

#include "kx/base/ui/Placeholder.h"

class UIText;

class NameInput {
 public:
  static constexpr int MAX_CHARS = 8;

  // Makes the input editable with the placeholder, which a press or typing empties.
  void attach(std::shared_ptr<UIText> text);
  // Stops listening to the input.
  void detach();
  // Whether the typed name passes the length rule; if not, `refusal` goes up as a floating
  // message (plain text).
  bool check(const std::string& refusal) const;
  std::string typed() const;

 private:
  std::shared_ptr<UIText> text_;
  Placeholder placeholder_;
};
