// Draws a UI package (or one of its library symbols) into a PNG, for reviewing art, or into a
// JPEG when OUT ends in ".jpg" (the backgrounds the client loads by path).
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

bool writeJpeg(const rt::Renderer& renderer, const std::string& path) {
  cairo_surface_t* image = renderer.image();
  if (!image) return false;
  cairo_surface_flush(image);
  // The stage is opaque, so cairo's premultiplied pixels are the plain colours.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      cairo_image_surface_get_data(image), cairo_image_surface_get_width(image), cairo_image_surface_get_height(image),
      32, cairo_image_surface_get_stride(image), SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return false;
  const bool ok = IMG_SaveJPG(surface, path.c_str(), 90) == 0;
  SDL_FreeSurface(surface);
  return ok;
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
  const std::string out = argv[2];
  const bool jpeg = out.size() > 4 && out.compare(out.size() - 4, 4, ".jpg") == 0;
  if (!(jpeg ? writeJpeg(renderer, out) : renderer.writePng(out))) {
    std::fprintf(stderr, "uipreview: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
