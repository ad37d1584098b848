#pragma once
// The data of the shared dialog, built by AppUtil::showMsg and AppUtil::showConfirm.

#include <functional>
#include <string>

#include "runtime/core/Any.h"

struct DialogRecord {
  static constexpr int MESSAGE = 1;  // one close button (btn3)
  static constexpr int CONFIRM = 2;  // two buttons (btn1, btn2)

  using Handler = std::function<void(const rt::Any& dialog)>;

  std::string content;  // text or text reference; outside text must come Lang::plain()
  Handler rhand;        // the first button (confirm) or the close button (message)
  Handler rhand2;       // the second button (confirm)
  std::string btn1;
  std::string btn2;
  std::string btn3;
  int type = MESSAGE;
};
