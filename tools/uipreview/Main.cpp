// Draws a UI package (or one of its library symbols) into a PNG, for reviewing art, or into a
// JPEG when OUT ends in ".jpg" (the pictures the client loads by that name).
//   uipreview PACKAGE.ui OUT.png [--symbol NAME] [--scale S] [--frame CHILD=N]...
// --frame puts the named clip (a direct child of the root) on frame N, to see chosen tabs
// and ticked boxes; --state shows the named button's over or down picture.

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"
#include "runtime/uipkg/Builder.h"

namespace {

bool writeJpeg(cairo_surface_t* image, const char* path) {
  if (!image) return false;
  cairo_surface_flush(image);
  // The stage is opaque, so its premultiplied pixels are the plain ones.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
      cairo_image_surface_get_data(image), cairo_image_surface_get_width(image), cairo_image_surface_get_height(image),
      32, cairo_image_surface_get_stride(image), SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  const bool ok = IMG_SaveJPG(s, path, 92) == 0;
  SDL_FreeSurface(s);
  return ok;
}

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: uipreview PACKAGE.ui OUT.png [--symbol NAME] [--scale S] [--frame CHILD=N]...\n");
    return 2;
  }
  std::string symbol;
  double scale = 1;
  std::vector<std::pair<std::string, int>> frames;
  std::vector<std::pair<std::string, std::string>> states;
  for (int i = 3; i + 1 < argc; i += 2) {
    std::string opt = argv[i], val = argv[i + 1];
    if (opt == "--symbol")
      symbol = val;
    else if (opt == "--scale")
      scale = std::stod(val);
    else if (opt == "--frame" && val.find('=') != std::string::npos)
      frames.emplace_back(val.substr(0, val.find('=')), std::stoi(val.substr(val.find('=') + 1)));
    else if (opt == "--state" && val.find('=') != std::string::npos)
      states.emplace_back(val.substr(0, val.find('=')), val.substr(val.find('=') + 1));
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "uipreview: cannot read %s\n", argv[1]);
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = rt::uipkg::parse(text.str());
  if (!parsed.package) {
    std::fprintf(stderr, "uipreview: %s\n", parsed.error.c_str());
    return 1;
  }
  const auto& pkg = *parsed.package;
  auto art = symbol.empty() ? rt::uipkg::build(pkg) : rt::uipkg::create(pkg, symbol);
  if (!art) {
    std::fprintf(stderr, "uipreview: nothing to draw\n");
    return 1;
  }
  if (auto root = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(art))
    for (const auto& [name, n] : frames)
      if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(root->getChildByName(name))) clip->gotoAndStop(n);
  if (auto root = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(art); root && !states.empty()) {
    // Pictures from a second copy, so no picture sits in two buttons.
    auto copy = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::uipkg::build(pkg));
    for (const auto& [name, look] : states) {
      auto b = std::dynamic_pointer_cast<rt::SimpleButton>(root->getChildByName(name));
      auto c = copy ? std::dynamic_pointer_cast<rt::SimpleButton>(copy->getChildByName(name)) : nullptr;
      if (!b || !c) continue;
      auto picture = look == "down" ? c->downState() : c->overState();
      c->setOverState(nullptr);
      c->setDownState(nullptr);
      b->setUpState(picture);
    }
  }
  double w = pkg.stageWidth > 0 ? pkg.stageWidth : 1024, h = pkg.stageHeight > 0 ? pkg.stageHeight : 768;
  rt::Stage stage(static_cast<int>(w * scale), static_cast<int>(h * scale));
  stage.setColor(0x101010);
  art->setScaleX(scale);
  art->setScaleY(scale);
  stage.addChild(art);
  rt::Renderer renderer;
  renderer.render(stage, true);
  const bool written = endsWith(argv[2], ".jpg") ? writeJpeg(renderer.image(), argv[2]) : renderer.writePng(argv[2]);
  if (!written) {
    std::fprintf(stderr, "uipreview: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
