/*
 * Feeds injected input straight to the stage and counts presented frames instead of showing them.
 * Pointer calls refresh the cursor afterwards, because the object under the pointer may have
 * changed.
 */
#include "runtime/host/HeadlessHost.h"

namespace rt {

HeadlessHost::HeadlessHost(EventLoop& loop, std::shared_ptr<Stage> stage) : Host(loop, std::move(stage)) {}

HeadlessHost::HeadlessHost(EventLoop& loop, int width, int height)
    : Host(loop, std::make_shared<Stage>(width, height)) {}

void HeadlessHost::moveTo(double x, double y) {
  stage().pointerMove(x, y);
  updateCursor();
}

void HeadlessHost::press(double x, double y) {
  stage().pointerDown(x, y);
  updateCursor();
}

void HeadlessHost::release(double x, double y) {
  stage().pointerUp(x, y);
  updateCursor();
}

void HeadlessHost::click(double x, double y) {
  press(x, y);
  release(x, y);
}

void HeadlessHost::key(int keyCode, std::uint32_t charCode) {
  stage().keyDown(keyCode, charCode);
  stage().keyUp(keyCode, charCode);
}

void HeadlessHost::type(const std::string& text) { stage().textInput(text); }

void HeadlessHost::compose(const std::string& text, int cursor) { stage().textEditing(text, cursor); }

bool HeadlessHost::screenshot(const std::string& path) {
  renderNow();
  // The first call draws only if something changed; when no image exists yet, a forced draw makes
  // sure there is one to write.
  if (!renderer().image()) renderNow(true);
  return renderer().writePng(path);
}

// Reached only when the renderer actually drew, so unchanged frames are not counted.
void HeadlessHost::present(cairo_surface_t* /*image*/) { ++presented_; }

}  // namespace rt
