/*
 * Connects a stage to the event loop: invalidations are gathered into one posted render, and a
 * repeating timer ticks the stage while it is animating. Callbacks given to the loop hold a weak
 * reference to alive_, so one that outlives the host does nothing.
 */
#include "runtime/host/Host.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
// Milliseconds per frame, rounded: 60 fps gives 17. The floor of 1 keeps very high rates from
// giving a zero interval.
std::int64_t intervalFor(double fps) { return std::max<std::int64_t>(std::lround(1000.0 / fps), 1); }
}  // namespace

Host::Host(EventLoop& loop, std::shared_ptr<Stage> stage) : loop_(loop), stage_(std::move(stage)) {
  stage_->setInvalidateHook([this] { scheduleRender(); });
  stage_->setTextInputHook([this](TextField* f) { textInputChanged(f); });
  std::weak_ptr<bool> alive = alive_;
  demandHook_ = DisplayObject::addFrameDemandHook([this, alive] {
    if (alive.lock()) startFrames();
  });
  scheduleRender();
  if (stage_->animating()) startFrames();
}

Host::~Host() {
  DisplayObject::removeFrameDemandHook(demandHook_);
  if (frameTimer_) loop_.cancel(frameTimer_);
  stage_->setInvalidateHook(nullptr);
  stage_->setTextInputHook(nullptr);
}

void Host::scheduleRender() {
  if (renderPosted_) return;
  renderPosted_ = true;
  std::weak_ptr<bool> alive = alive_;
  loop_.post([this, alive] {
    if (!alive.lock()) return;
    // Cleared before drawing, so an invalidation raised during the render can post another.
    renderPosted_ = false;
    renderNow();
  });
}

bool Host::renderNow(bool force) {
  if (!renderer_.render(*stage_, force)) return false;
  present(renderer_.image());
  return true;
}

void Host::startFrames() {
  if (frameTimer_) return;
  frameInterval_ = intervalFor(stage_->frameRate());
  std::weak_ptr<bool> alive = alive_;
  frameTimer_ = loop_.setInterval(frameInterval_, [this, alive] {
    if (alive.lock()) frame();
  });
}

void Host::frame() {
  stage_->tick();
  renderNow();
  // Stop when nothing listens any more; restart when the frame rate was changed.
  if (frameTimer_ && (!stage_->animating() || frameInterval_ != intervalFor(stage_->frameRate()))) {
    loop_.cancel(frameTimer_);
    // Zero means no timer; without this reset startFrames() would return at once and the new rate
    // would not take effect.
    frameTimer_ = 0;
    if (stage_->animating()) startFrames();
  }
}

void Host::updateCursor() {
  Cursor c = stage_->cursor();
  if (c == cursor_) return;
  cursor_ = c;
  cursorChanged(c);
}

}  // namespace rt
