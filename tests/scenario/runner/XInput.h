#pragma once
// Real input for a client in an SDL window on an X display: pointer and keys go through the X
// server's test extension (by xdotool), so they reach the client the way a player's do, through
// SDL's event queue and the host's input path.

#include <string>
#include <vector>

namespace scenario {

class XInput {
 public:
  // The window is found by its title; throws std::runtime_error when it does not appear.
  explicit XInput(const std::string& windowTitle);

  // Window coordinates, which are the stage's while the window is the stage's size.
  void moveTo(double x, double y);
  void press();
  void release();
  // An X key name: Return, BackSpace, End.
  void key(const std::string& name);
  void type(const std::string& text);

  // Whether xdotool can be run here.
  static bool available();

 private:
  // Runs xdotool with these arguments, without a shell; throws when it fails.
  static std::string run(const std::vector<std::string>& args);

  std::string window_;
};

}  // namespace scenario
