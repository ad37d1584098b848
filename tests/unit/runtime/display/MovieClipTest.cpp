/*
 * Tests a clip that shows a different set of children on each frame, moving by number, by label or
 * with the frame broadcast. Frames are numbered from 1. Playing depends on a frame listener, so
 * the clip must register when it plays and let go when it stops.
 */
#include <gtest/gtest.h>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"

namespace {

rt::DisplayObjectPtr piece(const char* name) {
  auto s = std::make_shared<rt::Shape>();
  s->setName(name);
  return s;
}

// bg is in frames 1 and 2 and b in frames 2 and 3, so changing frames has to cope with pieces that
// stay as well as those that come and go.
struct Clip {
  std::shared_ptr<rt::MovieClip> clip = std::make_shared<rt::MovieClip>();
  rt::DisplayObjectPtr bg = piece("bg"), a = piece("a"), b = piece("b");
  Clip() {
    clip->addFrame({bg, a}, "idle");
    clip->addFrame({bg, b});
    clip->addFrame({b}, "done");
  }
  std::string shown() const {
    std::string s;
    for (auto& c : clip->children()) s += c->name() + " ";
    return s;
  }
};

TEST(MovieClip, FramesByNumberAndLabel) {
  Clip c;
  EXPECT_EQ(c.clip->currentFrame(), 1);
  EXPECT_EQ(c.clip->totalFrames(), 3);
  EXPECT_EQ(c.shown(), "bg a ");
  c.clip->gotoAndStop(2);
  EXPECT_EQ(c.shown(), "bg b ");
  // Frame 2 has no label of its own: currentLabel carries on the one from frame 1, while
  // currentFrameLabel is empty.
  EXPECT_EQ(c.clip->currentLabel(), "idle");
  EXPECT_EQ(c.clip->currentFrameLabel(), "");
  c.clip->gotoAndStop("done");
  EXPECT_EQ(c.clip->currentFrame(), 3);
  EXPECT_EQ(c.shown(), "b ");
  // An unknown label leaves the clip where it is, whereas numbers out of range are clamped: 12
  // goes to frame 3 and 0 to frame 1.
  c.clip->gotoAndStop("nowhere");
  EXPECT_EQ(c.clip->currentFrame(), 3);
  c.clip->gotoAndStop(12);
  EXPECT_EQ(c.clip->currentFrame(), 3);
  c.clip->gotoAndStop(0);
  EXPECT_EQ(c.clip->currentFrame(), 1);
  EXPECT_EQ(c.bg->parent(), c.clip.get());
  EXPECT_EQ(c.clip->getChildByName("a"), c.a);
}

TEST(MovieClip, PlaysOnFramesLoopsAndStops) {
  Clip c;
  auto extra = c.clip->addChild(piece("extra"));
  c.clip->play();
  EXPECT_TRUE(rt::DisplayObject::hasFrameListeners());
  rt::DisplayObject::broadcastEnterFrame();
  EXPECT_EQ(c.clip->currentFrame(), 2);
  EXPECT_EQ(c.shown(), "bg b extra ");  // children added by code stay on top
  rt::DisplayObject::broadcastEnterFrame();
  // Coming from frame 2, the two broadcasts reach frame 3 and then wrap round to 1.
  rt::DisplayObject::broadcastEnterFrame();
  EXPECT_EQ(c.clip->currentFrame(), 1);
  c.clip->stop();
  EXPECT_FALSE(rt::DisplayObject::hasFrameListeners());
  rt::DisplayObject::broadcastEnterFrame();
  EXPECT_EQ(c.clip->currentFrame(), 1);
  // Playing starts from the last frame, so a single broadcast is enough to wrap to frame 1.
  c.clip->gotoAndPlay("done");
  rt::DisplayObject::broadcastEnterFrame();
  EXPECT_EQ(c.clip->currentFrame(), 1);
  c.clip->gotoAndStop(1);
  EXPECT_FALSE(c.clip->isPlaying());
}

}  // namespace
