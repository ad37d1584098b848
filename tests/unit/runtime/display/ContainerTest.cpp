/*
 * Tests the display tree: inserting, moving and finding children, refusing cycles, and telling a
 * subtree when it joins or leaves a stage. A child has one parent at a time, so adding it
 * elsewhere takes it out of its old container. Child order is read by joining the children's names
 * from index 0 upwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

namespace {

std::shared_ptr<rt::Sprite> named(const std::string& n) {
  auto s = std::make_shared<rt::Sprite>();
  s->setName(n);
  return s;
}

std::string order(const rt::DisplayObjectContainer& c) {
  std::string out;
  for (auto& ch : c.children()) out += ch->name();
  return out;
}

TEST(Container, AddChildAtInsertsAndClamps) {
  struct Case {
    int index;
    std::string expected;
  };
  // With three children the valid insert positions are 0 to 3, so 99 is treated as 3 and -5 as 0.
  for (const Case& c : {Case{0, "xabc"}, Case{1, "axbc"}, Case{3, "abcx"}, Case{99, "abcx"}, Case{-5, "xabc"}}) {
    rt::Sprite root;
    for (auto n : {"a", "b", "c"}) root.addChild(named(n));
    root.addChildAt(named("x"), c.index);
    EXPECT_EQ(order(root), c.expected) << "index " << c.index;
  }
}

TEST(Container, ReparentingMovesTheChildAndKeepsTreeConsistent) {
  auto a = named("a"), b = named("b"), kid = named("k");
  a->addChild(kid);
  a->addChild(named("z"));
  b->addChild(kid);
  EXPECT_EQ(order(*a), "z");
  EXPECT_EQ(kid->parent(), b.get());
  // Adding an existing child again moves it on top.
  a->addChild(named("y"));
  a->addChild(a->getChildByName("z"));
  EXPECT_EQ(order(*a), "yz");
  a->setChildIndex(a->getChildByName("z").get(), 0);
  EXPECT_EQ(order(*a), "zy");
  // kid now belongs to b, and asking a for its index gives -1 instead of throwing.
  EXPECT_EQ(a->getChildIndex(kid.get()), -1);
  EXPECT_TRUE(b->contains(kid.get()));
  EXPECT_FALSE(a->contains(kid.get()));
}

TEST(Container, StaleReferencesDoNothingAndCyclesAreRefused) {
  auto a = named("a"), b = named("b");
  a->addChild(b);
  EXPECT_EQ(a->removeChild(named("other")), nullptr);
  EXPECT_EQ(a->removeChildAt(5), nullptr);
  EXPECT_EQ(a->getChildAt(-1), nullptr);
  // b already sits inside a, so accepting a as its child would close a loop in the tree.
  EXPECT_THROW(b->addChild(a), std::invalid_argument);
  EXPECT_THROW(a->addChild(a), std::invalid_argument);
  EXPECT_EQ(a->numChildren(), 1);
}

TEST(Container, FindsDescendantsByNameAndClass) {
  auto root = named("root");
  auto mid = named("mid");
  auto shape = std::make_shared<rt::Shape>();
  shape->setName("dot");
  root->addChild(named("first"));
  root->addChild(mid);
  mid->addChild(shape);
  // The shape is two levels down, so the search has to go through mid to reach it.
  EXPECT_EQ(root->findDescendant<rt::Shape>(), shape);
  EXPECT_EQ(root->findDescendant<rt::DisplayObject>("dot"), shape);
  // Name and class must both match: dot exists but is a Shape.
  EXPECT_EQ(root->findDescendant<rt::Sprite>("dot"), nullptr);
  // first and mid are both sprites, and the one with the lower index is returned.
  EXPECT_EQ(root->getChildByClass<rt::Sprite>(), root->getChildByName("first"));
  EXPECT_EQ(root->getChildByName("dot"), nullptr);  // direct children only
}

TEST(Container, StageEventsReachTheWholeSubtreeOnAddAndRemove) {
  auto stage = std::make_shared<rt::Stage>(100, 100);
  auto a = named("a"), b = named("b");
  a->addChild(b);
  std::string log;
  // The listeners capture raw pointers because each is stored in the object it names; a shared
  // pointer there would keep that object alive for ever.
  for (auto* o : {a.get(), b.get()}) {
    o->addEventListener(rt::Event::ADDED_TO_STAGE, [&log, o](rt::Event&) { log += "+" + o->name(); });
    o->addEventListener(rt::Event::REMOVED_FROM_STAGE, [&log, o](rt::Event&) {
      log += "-" + o->name() + (o->stage() ? "@" : "");  // the stage is still known while it is removed
    });
  }
  stage->addChild(a);
  EXPECT_EQ(b->stage(), stage.get());
  stage->removeChild(a);
  // The parent is told before its child both on adding and on removing, and the @ marks show that
  // stage() was still set during removal.
  EXPECT_EQ(log, "+a+b-a@-b@");
  EXPECT_EQ(b->stage(), nullptr);
}

}  // namespace

namespace {

// screen and label are also held by the test and so outlive the stage. Their links upwards must be
// cleared when it goes, for the nested label as well as the direct child, or they would point at a
// destroyed object.
TEST(Container, ChildrenKeptElsewhereForgetAStageThatGoes) {
  auto stage = std::make_shared<rt::Stage>(100, 100);
  auto screen = named("screen");
  auto label = named("label");
  screen->addChild(label);
  stage->addChild(screen);
  ASSERT_EQ(label->stage(), stage.get());
  stage.reset();
  EXPECT_EQ(screen->stage(), nullptr);
  EXPECT_EQ(label->stage(), nullptr);
  EXPECT_EQ(screen->parent(), nullptr);
}

}  // namespace
