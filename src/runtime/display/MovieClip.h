#pragma once
// A sprite with a timeline: frames numbered from 1, each a set of children, some labelled.
// A playing clip advances one frame per enterFrame and loops. Children added by code stay
// above the timeline's children across frames. Going to an unknown label does nothing;
// frame numbers are clamped to the timeline.

#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Sprite.h"

namespace rt {

class MovieClip : public Sprite {
 public:
  struct Frame {
    std::vector<DisplayObjectPtr> children;
    std::string label;
  };

  // Appends a frame and returns its number. The first frame is shown at once.
  int addFrame(std::vector<DisplayObjectPtr> children, std::string label = {});

  int currentFrame() const { return current_; }
  int totalFrames() const { return static_cast<int>(frames_.size()); }
  // The label of the current frame, or of the last labelled frame before it.
  std::string currentLabel() const;
  std::string currentFrameLabel() const;
  const std::vector<Frame>& frames() const { return frames_; }
  bool isPlaying() const { return playing_; }

  void gotoAndStop(int frame);
  void gotoAndStop(std::string_view label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(std::string_view label);
  void play();
  void stop();
  void nextFrame();
  void prevFrame();

 private:
  int frameOf(std::string_view label) const;  // 0 when unknown
  void showFrame(int frame);
  void setPlaying(bool playing);

  std::vector<Frame> frames_;
  int current_ = 0;
  bool playing_ = false;
  ListenerId tick_ = 0;
};

}  // namespace rt
