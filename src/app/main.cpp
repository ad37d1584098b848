// The client program: a window when there is a display, otherwise (or with --headless) one
// frame drawn into a PNG screenshot whose path is printed.

#define SDL_MAIN_HANDLED

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "runtime/core/EventLoop.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/host/SdlHost.h"

namespace {

struct Options {
  bool headless = false;
  bool fullscreen = false;
  std::string screenshot;
};

void usage() {
  std::cout << "usage: kxfilm [--headless] [--screenshot FILE] [--fullscreen]\n"
               "  --headless         draw one frame without a window and write it as a PNG\n"
               "  --screenshot FILE  where the headless frame goes (default: screenshot.png)\n"
               "  --fullscreen       use the whole screen instead of a 1024x768 window\n";
}

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--screenshot" && i + 1 < argc) {
      o.screenshot = argv[++i];
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      usage();
      std::exit(0);
    } else {
      std::cerr << "kxfilm: unknown argument '" << a << "'\n";
      usage();
      return false;
    }
  }
  return true;
}

bool hasDisplay() {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

int runHeadless(rt::EventLoop& loop, std::shared_ptr<rt::Stage> stage, std::string path) {
  if (path.empty()) path = "screenshot.png";
  rt::HeadlessHost host(loop, std::move(stage));
  loop.runUntilIdle();
  std::error_code ec;
  auto dir = std::filesystem::path(path).parent_path();
  if (!dir.empty()) std::filesystem::create_directories(dir, ec);
  if (!host.screenshot(path)) {
    std::cerr << "kxfilm: cannot write the screenshot " << path << "\n";
    return 1;
  }
  std::cout << std::filesystem::absolute(path).string() << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) return 2;

  rt::EventLoop loop;
  auto stage = std::make_shared<rt::Stage>(1024, 768);
  stage->setColor(0x1e1e24);

  if (!options.headless && !hasDisplay()) {
    std::cerr << "kxfilm: no display found; running headless\n";
    options.headless = true;
  }
  if (!options.headless) {
    rt::SdlHostOptions sdl;
    sdl.fullscreen = options.fullscreen;
    if (auto host = rt::SdlHost::create(loop, stage, sdl)) {
      loop.run();
      return 0;
    }
    std::cerr << "kxfilm: the window could not be opened; running headless\n";
  }
  return runHeadless(loop, stage, options.screenshot);
}
