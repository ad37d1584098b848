#pragma once
// A host without a window, for tests, scenarios and machines without a display: a stage of
// a chosen size, input injected by the caller, and PNG screenshots drawn by the same
// renderer as the window's. Drive it with a loop on a ManualClock to run frames and timers.

#include <string>

#include "runtime/host/Host.h"

namespace rt {

class HeadlessHost : public Host {
 public:
  HeadlessHost(EventLoop& loop, std::shared_ptr<Stage> stage);
  // A new stage of the given size.
  HeadlessHost(EventLoop& loop, int width, int height);

  int screenWidth() const override { return stage().stageWidth(); }
  int screenHeight() const override { return stage().stageHeight(); }

  void moveTo(double x, double y);
  void press(double x, double y);
  void release(double x, double y);
  // Down and up at one point.
  void click(double x, double y);
  void key(int keyCode, std::uint32_t charCode = 0);  // down, then up
  void type(const std::string& text);
  void compose(const std::string& text, int cursor);

  // Draws the current frame and writes it; false when the file cannot be written.
  bool screenshot(const std::string& path);
  // How many frames were drawn (changed frames only).
  int presentedFrames() const { return presented_; }
  Cursor cursor() const { return cursor_; }
  TextField* textInputField() const { return textInput_; }

 protected:
  void present(cairo_surface_t* image) override;
  void cursorChanged(Cursor cursor) override { cursor_ = cursor; }
  void textInputChanged(TextField* field) override { textInput_ = field; }

 private:
  int presented_ = 0;
  Cursor cursor_ = Cursor::Arrow;
  TextField* textInput_ = nullptr;
};

}  // namespace rt
