#pragma once
// What the countdown panel needs to know of each kind of running process: when it ends, how
// it is named while it runs and when it ends, and how it is finished at once for diamonds.

#include <cstdint>
#include <string>

#include "kx/proxy/UserProxy.h"

struct TimerPanelProcess {
  double end = 0;           // server seconds
  std::string label;        // text reference while it runs; empty for a kind without a name
  std::string endLabel;     // text reference when it ends; empty likewise
  const char* method = "";  // the speed-up call
  std::int32_t serial = 0;  // its argument

  static TimerPanelProcess of(const UserProxy::Trigger& process);
  // Diamonds for finishing at once with `remaining` seconds left: 2, and 1 more for each whole
  // 180 seconds.
  static std::int32_t price(double remaining);
};
