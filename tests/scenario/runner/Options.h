#pragma once

#include <string>

namespace scenario {

struct Options {
  std::string file;         // the scenario, for failure messages
  std::string screenshots;  // folder for screenshot steps
  std::string data;         // the client's resource tree (data/)
  std::string fixtures;     // the runner's own test screens' packages
  std::string storage;      // local storage folder, kept across restarts
  bool window = false;      // in an SDL window with real X input, not headless
};

}  // namespace scenario
