#pragma once
// What scenario steps count: calls ("expect called NAME N": the test screens' buttons and
// updates, the dialog's answers, watched notifications) and screen requests by NAME ("expect
// requested NAME N", from UI_SHOW, whether or not the screen exists).

#include <map>
#include <string>

namespace scenario {

inline std::map<std::string, int>& calls() {
  static std::map<std::string, int> counts;
  return counts;
}
inline void record(const std::string& name) { ++calls()[name]; }

inline std::map<std::string, int>& requests() {
  static std::map<std::string, int> counts;
  return counts;
}

}  // namespace scenario
