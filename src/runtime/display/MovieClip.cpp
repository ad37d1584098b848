/*
 * Plays a timeline by swapping sets of children. The navigation methods end in showFrame, which
 * replaces the old frame's children, and setPlaying, which adds or removes the enterFrame listener
 * that advances the clip. Frame numbers start at 1, so frames_ is indexed with the number minus 1,
 * and current_ is 0 until the first frame is added.
 */
#include "runtime/display/MovieClip.h"

#include <algorithm>

namespace rt {

int MovieClip::addFrame(std::vector<DisplayObjectPtr> children, std::string label) {
  frames_.push_back({std::move(children), std::move(label)});
  if (current_ == 0) showFrame(1);
  return totalFrames();
}

std::string MovieClip::currentLabel() const {
  for (int f = current_; f >= 1; --f) {
    if (!frames_[f - 1].label.empty()) return frames_[f - 1].label;
  }
  return {};
}

std::string MovieClip::currentFrameLabel() const { return current_ >= 1 ? frames_[current_ - 1].label : std::string(); }

int MovieClip::frameOf(std::string_view label) const {
  for (int i = 0; i < totalFrames(); ++i) {
    if (frames_[i].label == label) return i + 1;
  }
  return 0;
}

void MovieClip::gotoAndStop(int frame) {
  setPlaying(false);
  showFrame(frame);
}

void MovieClip::gotoAndStop(std::string_view label) {
  if (int f = frameOf(label)) gotoAndStop(f);
}

void MovieClip::gotoAndPlay(int frame) {
  showFrame(frame);
  setPlaying(true);
}

void MovieClip::gotoAndPlay(std::string_view label) {
  if (int f = frameOf(label)) gotoAndPlay(f);
}

void MovieClip::play() { setPlaying(true); }
void MovieClip::stop() { setPlaying(false); }

void MovieClip::nextFrame() {
  setPlaying(false);
  showFrame(current_ + 1);
}

void MovieClip::prevFrame() {
  setPlaying(false);
  showFrame(current_ - 1);
}

void MovieClip::setPlaying(bool playing) {
  // A clip with fewer than two frames never starts, and adding frames later does not start it by
  // itself.
  playing = playing && totalFrames() > 1;
  // Returning here prevents a second listener, which would advance the clip twice per tick.
  if (playing == playing_) return;
  playing_ = playing;
  if (playing) {
    // Wraps at the end: of 3 frames, 2 leads to 3, and 3 leads to 3 % 3 + 1 = 1.
    tick_ = addEventListener(Event::ENTER_FRAME, [this](Event&) { showFrame(current_ % totalFrames() + 1); });
  } else {
    removeEventListener(Event::ENTER_FRAME, tick_);
  }
}

void MovieClip::showFrame(int frame) {
  if (frames_.empty()) return;
  frame = std::clamp(frame, 1, totalFrames());
  if (frame == current_) return;
  const auto& next = frames_[frame - 1].children;
  if (current_ >= 1) {
    for (auto& c : frames_[current_ - 1].children) {
      // Children shared with the next frame are not removed, so they stay in place across the
      // change.
      if (std::find(next.begin(), next.end(), c) == next.end()) removeChild(c.get());
    }
  }
  current_ = frame;
  // Placing the frame's children at indices from 0 keeps those added by code above them.
  for (int i = 0; i < static_cast<int>(next.size()); ++i) {
    if (next[i]->parent() == this) {
      setChildIndex(next[i].get(), i);
    } else {
      addChildAt(next[i], i);
    }
  }
}

}  // namespace rt
