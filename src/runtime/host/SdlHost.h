#pragma once
// The window host: an SDL window in landscape (or full screen) whose size is the stage's,
// mouse and touch as the pointer, keys, text input with the IME's composition, and the
// drawn image shown through a streaming texture. The loop sleeps in SDL's event wait.

#include <memory>
#include <string>

#include "runtime/host/Host.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;

namespace rt {

struct SdlHostOptions {
  std::string title = "kxfilm";
  bool fullscreen = false;
  int width = 1024;  // of the window when not full screen
  int height = 768;
};

class SdlHost : public Host, private LoopSource {
 public:
  // Null when SDL has no video (no display): the caller falls back to a headless host.
  static std::unique_ptr<SdlHost> create(EventLoop& loop, std::shared_ptr<Stage> stage,
                                         const SdlHostOptions& options = {});
  // The stage size the window would have, before creating it: (0, 0) without video.
  static void windowSize(const SdlHostOptions& options, int& width, int& height);
  ~SdlHost() override;

  int screenWidth() const override { return screenW_; }
  int screenHeight() const override { return screenH_; }
  // Draws the stage into the window and writes what the window holds as a PNG.
  bool screenshot(const std::string& path);

 protected:
  void present(cairo_surface_t* image) override;
  void cursorChanged(Cursor cursor) override;
  void textInputChanged(TextField* field) override;

 private:
  SdlHost(EventLoop& loop, std::shared_ptr<Stage> stage);
  bool open(const SdlHostOptions& options);
  std::int64_t timeoutMs() override;
  void process() override;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Cursor* cursors_[3] = {nullptr, nullptr, nullptr};
  int textureW_ = 0, textureH_ = 0;
  int screenW_ = 0, screenH_ = 0;
  std::uint32_t wakeEvent_ = 0;
};

}  // namespace rt
