// The client program: the game in a window when there is a display, otherwise (or with
// --headless) started without one, run until idle and drawn once into a PNG screenshot
// whose path is printed.

#define SDL_MAIN_HANDLED

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "apk/APKGame.h"
#include "kx/base/loader/KXFile.h"
#include "kx/base/net/AMFTransport.h"
#include "kx/util/AppUtil.h"
#include "kx/util/TweenUtil.h"
#include "runtime/core/EventLoop.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/host/SdlHost.h"
#include "runtime/io/CredentialStore.h"
#include "runtime/io/FileReader.h"
#include "runtime/io/LocalStorage.h"
#include "runtime/kit/Tweens.h"
#include "runtime/net/HttpClient.h"

namespace fs = std::filesystem;

namespace {

struct Options {
  bool headless = false;
  bool fullscreen = false;
  std::string screenshot;
  std::string data;  // the resource folder
};

void usage() {
  std::cout << "usage: kxfilm [--headless] [--screenshot FILE] [--fullscreen] [--data DIR]\n"
               "  --headless         start without a window, run until idle, write one frame as a PNG\n"
               "  --screenshot FILE  where the headless frame goes (default: screenshot.png)\n"
               "  --fullscreen       use the whole screen instead of a 1024x768 window\n"
               "  --data DIR         the resource folder (default: $KX_RES_DIR, else data/ next to\n"
               "                     the program, else the source tree's data/)\n";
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
    } else if (a == "--data" && i + 1 < argc) {
      o.data = argv[++i];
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

// The game reads "<prefix>res/..." under a root: the root is the resource folder's parent and
// the prefix its name, "data/" in every usual layout.
struct Resources {
  fs::path root;
  std::string prefix;
};

std::optional<Resources> findResources(const std::string& setting) {
  auto use = [](const fs::path& dir) -> std::optional<Resources> {
    std::error_code ec;
    if (dir.empty() || !fs::is_directory(dir, ec)) return std::nullopt;
    fs::path real = fs::weakly_canonical(dir, ec);
    if (ec || real.filename().empty()) return std::nullopt;
    return Resources{real.parent_path(), real.filename().string() + "/"};
  };
  if (!setting.empty()) return use(setting);
  if (const char* env = std::getenv("KX_RES_DIR"); env && *env) return use(env);
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    if (auto r = use(exe.parent_path() / "data")) return r;
  }
  return use(KX_SOURCE_DATA);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) return 2;

  std::optional<Resources> res = findResources(options.data);
  if (!res) {
    std::cerr << "kxfilm: no resource folder found (use --data DIR or KX_RES_DIR)\n";
    return 2;
  }

  rt::EventLoop loop;
  rt::Tweens tweens(loop);
  TweenUtil::install(loop, tweens);
  auto stage = std::make_shared<rt::Stage>(1024, 768);
  stage->setColor(0x1e1e24);

  if (!options.headless && !hasDisplay()) {
    std::cerr << "kxfilm: no display found; running headless\n";
    options.headless = true;
  }
  std::unique_ptr<rt::Host> host;
  bool window = false;
  if (!options.headless) {
    rt::SdlHostOptions sdl;
    sdl.fullscreen = options.fullscreen;
    if ((host = rt::SdlHost::create(loop, stage, sdl))) {
      window = true;
    } else {
      std::cerr << "kxfilm: the window could not be opened; running headless\n";
    }
  }
  if (!host) host = std::make_unique<rt::HeadlessHost>(loop, stage);

  // Downloads of whole addresses (the server list, server files) go over HTTP(S).
  rt::HttpClient http(loop);
  KXFile::installFetch(KXFile::overHttp(http));
  // Remote calls of the game go over the same client. Whatever holds a connection goes before
  // the client does, so no call outlives it.
  AMFTransport::install(AMFTransport::overHttp(http));
  struct DropServices {
    ~DropServices() {
      AppUtil::reset();
      AMFTransport::install({});
    }
  } dropServices;

  int failed = 0;
  BaseGame::Device device;
  device.loop = &loop;
  device.files = std::make_shared<rt::FileReader>(loop, res->root);
  device.storage = std::make_shared<rt::LocalStorage>();
  device.credentials = rt::CredentialStore::open();
  device.screenWidth = host->screenWidth();
  device.screenHeight = host->screenHeight();
  device.openUrl = [window](const std::string& url) {
    if (window && SDL_OpenURL(url.c_str()) == 0) return;
    std::cout << "kxfilm: open " << url << "\n";
  };
  device.quit = [&loop] { loop.quit(); };
  device.fail = [&](const std::string& why) {
    std::cerr << "kxfilm: " << why << "\n";
    failed = 1;
    loop.quit();
  };
  auto game = std::make_shared<APKGame>(device, res->prefix);
  stage->addChild(game);
  game->init();

  if (window) {
    loop.run();
    return failed;
  }
  // Settle: run what is due, and short timers (fades of screens shown at start), then draw.
  const std::int64_t until = loop.now() + 3000;
  while (!failed && loop.now() < until) {
    loop.runUntilIdle();
    std::int64_t due = loop.nextDueMs();
    if (due < 0 || due > 250) break;
    loop.runOnce(true);
  }
  if (failed) return failed;
  std::string path = options.screenshot.empty() ? "screenshot.png" : options.screenshot;
  std::error_code ec;
  auto dir = fs::path(path).parent_path();
  if (!dir.empty()) fs::create_directories(dir, ec);
  if (!static_cast<rt::HeadlessHost&>(*host).screenshot(path)) {
    std::cerr << "kxfilm: cannot write the screenshot " << path << "\n";
    return 1;
  }
  std::cout << fs::absolute(path).string() << "\n";
  return 0;
}
