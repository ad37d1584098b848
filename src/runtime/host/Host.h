#pragma once
// What a platform gives the client: a stage of the screen's size, input on it, frames and
// a place to show the drawn image. The base drives frames on the event loop: it draws
// after any change (once per loop turn), and runs frame events at the stage's frame rate
// only while something listens to them, so an idle client sleeps.

#include <memory>

#include "runtime/core/EventLoop.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"

namespace rt {

class Host {
 public:
  Host(EventLoop& loop, std::shared_ptr<Stage> stage);
  virtual ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  EventLoop& loop() const { return loop_; }
  Stage& stage() const { return *stage_; }
  const std::shared_ptr<Stage>& stagePtr() const { return stage_; }
  Renderer& renderer() { return renderer_; }
  // The screen (or window) size in pixels, width the longer side.
  virtual int screenWidth() const = 0;
  virtual int screenHeight() const = 0;

  // Draws now if anything changed and shows the result. Returns whether it drew.
  bool renderNow(bool force = false);
  bool framesRunning() const { return frameTimer_ != 0; }

 protected:
  virtual void present(cairo_surface_t* /*image*/) {}
  virtual void cursorChanged(Cursor /*cursor*/) {}
  // The focused input field changed (null: none).
  virtual void textInputChanged(TextField* /*field*/) {}
  // After pointer input: the cursor may have changed.
  void updateCursor();

 private:
  void scheduleRender();
  void startFrames();
  void frame();

  EventLoop& loop_;
  std::shared_ptr<Stage> stage_;
  Renderer renderer_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool renderPosted_ = false;
  TimerId frameTimer_ = 0;
  std::int64_t frameInterval_ = 0;
  int demandHook_ = 0;
  Cursor cursor_ = Cursor::Arrow;
};

}  // namespace rt
