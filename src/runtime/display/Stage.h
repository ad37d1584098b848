#pragma once
// The root of the display tree. The host feeds it pointer, key and text input in stage
// pixels; it finds the target topmost first, synthesises over/out, roll and click events
// as a Flash-like runtime does, and routes keys and typed text to the focused object.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/DisplayObjectContainer.h"

namespace rt {

class TextField;

enum class Cursor { Arrow, Hand, IBeam };

class Stage : public DisplayObjectContainer {
 public:
  Stage(int width, int height);

  int stageWidth() const { return width_; }
  int stageHeight() const { return height_; }
  // Dispatches resize when the size changes.
  void setSize(int width, int height);
  std::uint32_t color() const { return color_; }
  void setColor(std::uint32_t rgb);
  double frameRate() const { return frameRate_; }
  void setFrameRate(double fps) { frameRate_ = fps > 0 ? fps : frameRate_; }

  InteractiveObject* focus() const;
  void setFocus(InteractiveObject* object);

  // ---- input from the host, in stage pixels ----
  void pointerMove(double x, double y);
  void pointerDown(double x, double y);
  void pointerUp(double x, double y);
  void keyDown(int keyCode, std::uint32_t charCode = 0, bool shift = false, bool ctrl = false);
  void keyUp(int keyCode, std::uint32_t charCode = 0, bool shift = false, bool ctrl = false);
  // Committed text from the keyboard or the IME, and the IME's text while composing.
  void textInput(const std::string& text);
  void textEditing(const std::string& text, int cursor);

  // The object that would take the pointer at a stage point (the stage when nothing does).
  InteractiveObject* targetAt(double x, double y);
  Cursor cursor() const;

  // One frame: enterFrame to every listener (clips advance on it).
  void tick();
  // Whether frames are needed: something listens to enterFrame or a clip plays.
  bool animating() const { return hasFrameListeners(); }

  // Called on every change to the tree, so a host can schedule drawing.
  void setInvalidateHook(std::function<void()> hook) { invalidateHook_ = std::move(hook); }
  // Called when the focused input field changes (null: none), so a host can start or stop
  // text input and place the IME window.
  void setTextInputHook(std::function<void(TextField*)> hook) { textInputHook_ = std::move(hook); }

 protected:
  void rootInvalidated() override;

 private:
  void updateOver(InteractiveObject* target, double x, double y);
  void dispatchMouse(InteractiveObject* target, const char* type, double x, double y);

  int width_;
  int height_;
  std::uint32_t color_ = 0x000000;
  double frameRate_ = 30;
  std::weak_ptr<DisplayObject> focus_;
  std::weak_ptr<DisplayObject> over_;
  std::weak_ptr<DisplayObject> down_;
  bool buttonDown_ = false;
  std::function<void()> invalidateHook_;
  std::function<void(TextField*)> textInputHook_;
};

}  // namespace rt
