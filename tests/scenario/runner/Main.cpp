// kx_scenario FILE [--screenshots DIR] [--data DIR] [--fixtures DIR] [--window]
// Runs a scenario against the real client on a manual clock, headless or (--window) in an SDL
// window on the X display with real pointer and key input; without a display or xdotool a
// window run is skipped (exit 77). Each run of the client
// (from start, or from a restart, to the next restart) happens in a child process of its own,
// because the client, like the device application it imitates, starts once per process; local
// storage lives in a folder that outlasts the runs.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Options.h"
#include "Player.h"
#include "Script.h"
#include "XInput.h"

namespace fs = std::filesystem;

namespace {

int usage() {
  std::cerr << "usage: kx_scenario FILE [--screenshots DIR] [--data DIR] [--fixtures DIR] [--window]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  scenario::Options opt;
  std::vector<std::string> args(argv + 1, argv + argc);
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    if (a == "--screenshots") {
      if (!value(opt.screenshots)) return usage();
    } else if (a == "--data") {
      if (!value(opt.data)) return usage();
    } else if (a == "--fixtures") {
      if (!value(opt.fixtures)) return usage();
    } else if (a == "--window") {
      opt.window = true;
    } else if (opt.file.empty() && !a.empty() && a[0] != '-') {
      opt.file = a;
    } else {
      return usage();
    }
  }
  if (opt.file.empty()) return usage();
  if (opt.window) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
      std::cout << opt.file << ": skipped: --window needs an X display (DISPLAY is not set)\n";
      return 77;
    }
    if (!scenario::XInput::available()) {
      std::cout << opt.file << ": skipped: --window needs xdotool for real input (scripts/setup installs it)\n";
      return 77;
    }
  }
  if (opt.data.empty()) opt.data = "data";
  if (opt.screenshots.empty()) opt.screenshots = "scenario-shots/" + fs::path(opt.file).stem().string();

  std::ifstream in(opt.file, std::ios::binary);
  if (!in) {
    std::cerr << opt.file << ": cannot read\n";
    return 2;
  }
  std::stringstream buf;
  buf << in.rdbuf();
  scenario::Script script = scenario::parse(buf.str());
  std::string error = script.error.empty() ? scenario::check(script) : script.error;
  if (!error.empty()) {
    std::cerr << opt.file << ":" << error << "\n";
    return 2;
  }

  // Split into runs at each restart.
  std::vector<std::vector<scenario::Step>> runs(1);
  for (const auto& s : script.steps) {
    if (s.words[0] == "restart")
      runs.emplace_back();
    else
      runs.back().push_back(s);
  }

  char tmpl[] = "/tmp/kx_scenario_XXXXXX";
  if (!mkdtemp(tmpl)) {
    std::cerr << "kx_scenario: cannot make a storage folder\n";
    return 2;
  }
  opt.storage = tmpl;
  int status = 0;
  for (size_t r = 0; r < runs.size() && status == 0; ++r) {
    std::cout.flush();
    std::cerr.flush();
    pid_t pid = fork();
    if (pid < 0) {
      std::cerr << "kx_scenario: fork failed\n";
      status = 2;
      break;
    }
    if (pid == 0) {
      int rc = scenario::play(opt, runs[r], r > 0);
      std::cout.flush();
      std::cerr.flush();
      std::exit(rc);
    }
    int ws = 0;
    waitpid(pid, &ws, 0);
    if (WIFEXITED(ws))
      status = WEXITSTATUS(ws);
    else {
      std::cerr << opt.file << ": the client crashed (signal " << (WIFSIGNALED(ws) ? WTERMSIG(ws) : 0) << ")\n";
      status = 1;
    }
  }
  std::error_code ec;
  fs::remove_all(opt.storage, ec);
  if (status == 0) std::cout << opt.file << ": passed\n";
  return status;
}
