#pragma once
// Calls that scenario steps can count ("expect called NAME N"): the test screens' buttons and
// updates, the dialog's answers.

#include <map>
#include <string>

namespace scenario {

inline std::map<std::string, int>& calls() {
  static std::map<std::string, int> counts;
  return counts;
}
inline void record(const std::string& name) { ++calls()[name]; }

}  // namespace scenario
