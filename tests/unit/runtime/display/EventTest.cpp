/*
 * Covers event dispatch through a display tree: the capture, target and bubble phases, priorities,
 * stopping, and the frame broadcast that does not depend on tree position. Several cases change
 * listeners or destroy nodes from inside a handler, which is where dispatch has to hold on to what
 * it is walking through.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

namespace {

// Each parent holds its child and the test holds all three nodes as well, so a node is destroyed
// only after both references are gone.
struct Tree {
  std::shared_ptr<rt::Sprite> top = std::make_shared<rt::Sprite>();
  std::shared_ptr<rt::Sprite> mid = std::make_shared<rt::Sprite>();
  std::shared_ptr<rt::Sprite> leaf = std::make_shared<rt::Sprite>();
  Tree() {
    top->setName("top");
    mid->setName("mid");
    leaf->setName("leaf");
    top->addChild(mid);
    mid->addChild(leaf);
  }
};

TEST(Events, CaptureTargetAndBubblePhasesInOrder) {
  Tree t;
  std::string log;
  for (auto* o : {t.top.get(), t.mid.get(), t.leaf.get()}) {
    // The leaf's capture listener would log leafB, because the phase there is not Capturing. The
    // logs below contain no such entry, so capture listeners do not run on the target itself.
    o->addEventListener(
        "ping",
        [&log, o](rt::Event& e) { log += o->name() + (e.eventPhase() == rt::EventPhase::Capturing ? "C " : "B "); },
        true);
    o->addEventListener("ping", [&log, o](rt::Event& e) {
      log += o->name() + (e.eventPhase() == rt::EventPhase::AtTarget ? "T " : "B ");
    });
  }
  rt::Event bubbling("ping", true);
  t.leaf->dispatchEvent(bubbling);
  EXPECT_EQ(log, "topC midC leafT midB topB ");
  log.clear();
  // An event that does not bubble still passes the ancestors' capture listeners on its way down;
  // only the way back up is left out.
  rt::Event plain("ping", false);
  t.leaf->dispatchEvent(plain);
  EXPECT_EQ(log, "topC midC leafT ");
}

TEST(Events, PrioritiesAndStopping) {
  Tree t;
  std::string log;
  // Added first but given priority -1, this listener runs last; the one without a priority lands
  // between it and the one with 5.
  t.leaf->addEventListener(
      "e", [&](rt::Event&) { log += "low "; }, false, -1);
  t.leaf->addEventListener(
      "e",
      [&](rt::Event& e) {
        log += "high ";
        e.stopPropagation();
      },
      false, 5);
  t.leaf->addEventListener("e", [&](rt::Event&) { log += "mid "; });
  t.mid->addEventListener("e", [&](rt::Event&) { log += "parent "; });
  rt::Event e("e", true);
  t.leaf->dispatchEvent(e);
  EXPECT_EQ(log, "high mid low ");  // the node finishes, the parent is not reached

  log.clear();
  t.top->addEventListener(
      "f",
      [&](rt::Event& ev) {
        log += "top ";
        // Unlike stopPropagation, this also skips the remaining listeners on the same node, so
        // neither top2 nor the leaf is reached.
        ev.stopImmediatePropagation();
      },
      true);
  t.top->addEventListener(
      "f", [&](rt::Event&) { log += "top2 "; }, true);
  t.leaf->addEventListener("f", [&](rt::Event&) { log += "leaf "; });
  rt::Event f("f", true);
  t.leaf->dispatchEvent(f);
  EXPECT_EQ(log, "top ");
}

TEST(Events, ListenersChangedDuringDispatchAreDeferredSafely) {
  rt::Sprite s;
  std::string log;
  // The first listener captures this by reference, and it gets its real value before anything is
  // dispatched.
  rt::ListenerId second = 0;
  s.addEventListener("e", [&](rt::Event&) {
    log += "1";
    s.removeEventListener("e", second);
    s.addEventListener("e", [&](rt::Event&) { log += "new"; });
  });
  second = s.addEventListener("e", [&](rt::Event&) { log += "2"; });
  rt::Event e("e");
  s.dispatchEvent(e);
  EXPECT_EQ(log, "1");  // removed: not called; added: waits for the next dispatch
  log.clear();
  rt::Event again("e");
  s.dispatchEvent(again);
  // The first listener adds another copy of the new listener during this dispatch too, but only
  // the one added last time runs, hence a single new.
  EXPECT_EQ(log, "1new");
  // The listener is already gone, and removing it again reports false.
  EXPECT_FALSE(s.removeEventListener("e", second));
}

TEST(Events, AHandlerThatDetachesItsTreeDoesNotBreakTheDispatch) {
  Tree t;
  std::string log;
  t.leaf->addEventListener("e", [&](rt::Event&) {
    // Both owners of mid let go inside this handler, first its parent and then the test.
    t.top->removeChild(t.mid);
    t.mid.reset();  // the last outside reference goes; the dispatch still holds the path
  });
  t.top->addEventListener("e", [&](rt::Event&) { log += "top"; });
  rt::Event e("e", true);
  t.leaf->dispatchEvent(e);
  EXPECT_EQ(log, "top");                 // the path was fixed when the dispatch began
  EXPECT_EQ(t.leaf->parent(), nullptr);  // mid went with the dispatch and let go of its child
}

TEST(Events, EnterFrameReachesListenersOffStageAndSurvivesRemovalDuringTheBroadcast) {
  auto a = std::make_shared<rt::Sprite>(), b = std::make_shared<rt::Sprite>();
  int aTicks = 0, bTicks = 0;
  rt::ListenerId bId = b->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { ++bTicks; });
  a->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) {
    ++aTicks;
    b.reset();  // destroyed during the broadcast
  });
  // a registered after b, so b runs first in the first frame; then it is gone.
  EXPECT_TRUE(rt::DisplayObject::hasFrameListeners());
  rt::DisplayObject::broadcastEnterFrame();
  rt::DisplayObject::broadcastEnterFrame();
  // The first frame ticks b and then a, whose handler destroys b; the second frame ticks a alone,
  // giving 2 and 1.
  EXPECT_EQ(aTicks, 2);
  EXPECT_EQ(bTicks, 1);
  (void)bId;
  // Destroying the last listening object must also end its registration. The query is static and
  // covers all display objects, so a listener left over elsewhere would make the next check fail.
  a.reset();
  EXPECT_FALSE(rt::DisplayObject::hasFrameListeners());
}

}  // namespace
