/*
 * Sends pointer and keyboard input by running one xdotool process per action and waiting for it to
 * end. The constructor looks up the window's id once. Only moveTo passes that id on; the other
 * actions name no window, so a press lands wherever the pointer was last moved.
 */
#include "XInput.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <stdexcept>

extern char** environ;

namespace scenario {

namespace {

// Rounds to the nearest pixel instead of cutting off: 10.6 becomes "11".
std::string whole(double v) { return std::to_string(static_cast<long>(std::lround(v))); }

}  // namespace

std::string XInput::run(const std::vector<std::string>& args) {
  std::vector<std::string> all{"xdotool"};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  argv.reserve(all.size() + 1);
  // argv points into the strings of `all`, which must stay unchanged until the process is spawned.
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("xdotool: no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, "xdotool", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While the parent kept its write end open, the read loop would never see the end of the output.
  close(out[1]);
  std::string text;
  if (rc == 0) {
    char buf[256];
    ssize_t n = 0;
    while ((n = read(out[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
  }
  close(out[0]);
  if (rc != 0) throw std::runtime_error("xdotool cannot be started");
  int status = 0;
  // Waiting comes after reading to the end, so a child with much output can't block on a full
  // pipe.
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("xdotool " + args[0] + " failed");
  return text;
}

bool XInput::available() {
  try {
    run({"version"});
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

XInput::XInput(const std::string& windowTitle) {
  // Waits (within xdotool) until the window is mapped.
  std::string ids = run({"search", "--sync", "--name", "^" + windowTitle + "$"});
  // When several windows match, the first id printed is used.
  window_ = ids.substr(0, ids.find('\n'));
  if (window_.empty()) throw std::runtime_error("no window named " + windowTitle);
}

void XInput::moveTo(double x, double y) { run({"mousemove", "--window", window_, whole(x), whole(y)}); }

void XInput::press() { run({"mousedown", "1"}); }

void XInput::release() { run({"mouseup", "1"}); }

void XInput::key(const std::string& name) { run({"key", "--clearmodifiers", name}); }

// The "--" ends the options, so text starting with a dash is typed.
void XInput::type(const std::string& text) { run({"type", "--delay", "1", "--", text}); }

}  // namespace scenario
