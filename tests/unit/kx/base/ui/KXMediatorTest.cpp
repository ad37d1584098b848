/*
 * Checks a mediator's hold on its view: automatic names, what setView, add and addEvent tie to the
 * current view, the answers given without one, and the release on removal. The cases with a view
 * act through the mediator and then read the display object itself, so both sides are compared.
 * Changing or dropping the view has to undo what was added to the old one. Only the removal case
 * registers with the facade.
 */
#include <gtest/gtest.h>

#include "kx/base/ui/KXMediator.h"
#include "kx/util/FilterUtil.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "support/ScreenFixture.h"

namespace {

using namespace kxtest;

// The toolkit alone: loads wait for the test.
class KXMediatorTest : public ScreenTest {
 protected:
  KXMediatorTest() : ScreenTest({.fakeLoader = true}) {}
};

TEST_F(KXMediatorTest, UnnamedMediatorsCountFromOneAcrossTheRun) {
  KXMediator a;
  KXMediator named("TopMediator");
  KXMediator b;
  ASSERT_TRUE(a.getMediatorName().starts_with("KXMediator_"));
  // "KXMediator_" is 11 characters long, so the rest is the number. The counter runs on across
  // tests, so the start is read here, not taken to be 1.
  int n = std::stoi(a.getMediatorName().substr(11));
  EXPECT_GE(n, 1);
  EXPECT_EQ(named.getMediatorName(), "TopMediator");
  EXPECT_EQ(b.getMediatorName(), "KXMediator_" + std::to_string(n + 1));  // a named one takes no number
}

TEST_F(KXMediatorTest, ChangingTheViewReleasesWhatWasAdded) {
  auto m = std::make_shared<KXMediator>();
  auto first = std::make_shared<rt::Sprite>();
  m->setView(first);
  int kept = 0, removed = 0;
  m->addEvent(rt::MouseEvent::CLICK, [&](rt::Event&) { ++kept; });
  auto id = m->addEvent(rt::MouseEvent::CLICK, [&](rt::Event&) { ++removed; });
  auto added = m->add(std::make_shared<rt::Shape>());
  EXPECT_EQ(added->parent(), first.get());
  // Two listeners share one event type; the id takes off just the second, so the click below
  // counts once in kept.
  m->removeEvent(rt::MouseEvent::CLICK, id);
  click(first);
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(removed, 0);

  m->setView(nullptr);  // no view: only releases
  EXPECT_EQ(added->parent(), nullptr);
  // The test still holds the old sprite, so an unchanged count shows that its listener was taken
  // off.
  click(first);
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(m->content(), nullptr);
}

TEST_F(KXMediatorTest, WithoutAViewAccessorsAreNeutral) {
  KXMediator m;
  m.setX(5);
  m.setScale(2);
  m.setVisible(true);
  m.setEnable(true);
  EXPECT_EQ(m.x(), -1);
  EXPECT_EQ(m.y(), -1);
  EXPECT_EQ(m.width(), 0);
  EXPECT_EQ(m.height(), 0);
  EXPECT_EQ(m.scale(), 0);
  EXPECT_EQ(m.alpha(), 0);
  EXPECT_FALSE(m.visible());
  EXPECT_TRUE(m.filters().empty());
  EXPECT_FALSE(m.enable());
  // The child is handed back even when there is no view to put it in, so chaining on the result
  // works.
  EXPECT_EQ(m.add(std::make_shared<rt::Shape>())->parent(), nullptr);
  EXPECT_EQ(m.getText(), "");
}

TEST_F(KXMediatorTest, DisablingGreysAndStopsPointerInput) {
  auto s = std::make_shared<rt::Sprite>();
  KXMediator m("m", s);
  EXPECT_TRUE(m.enable());
  m.setEnable(false);
  EXPECT_FALSE(m.enable());
  EXPECT_FALSE(s->mouseChildren());
  EXPECT_EQ(s->filters(), FilterUtil::LOCK());
  m.setEnable(true);
  EXPECT_TRUE(s->mouseChildren());
  EXPECT_TRUE(s->filters().empty());

  KXMediator shape("shape", std::make_shared<rt::Shape>());  // not interactive
  EXPECT_FALSE(shape.enable());
}

TEST_F(KXMediatorTest, SetTextFindsTheNamedFieldOrTheFirst) {
  // txtA lies inside a sprite and txtB beside that sprite. A call without a name reaches txtA, so
  // the search goes down into a child before it moves on to the next one.
  auto root = view(R"({"type":"sprite","children":[{"type":"text","name":"txtA"}]},{"type":"text","name":"txtB"})");
  KXMediator m("m", root);
  m.setText("@ui.tip_confirm", "txtB");
  m.setText("first");
  EXPECT_EQ(m.getText("txtB"), "确定");
  EXPECT_EQ(m.getText("txtA"), "first");
  EXPECT_EQ(m.getText("txtNone"), "");
}

TEST_F(KXMediatorTest, RemovalReleasesTheViewAndData) {
  auto m = std::make_shared<KXMediator>("Panel", std::make_shared<rt::Sprite>());
  m->setData(rt::Any(3));
  auto parent = std::make_shared<rt::Sprite>();
  parent->addChild(m->content());
  facade.registerMediator(m);
  EXPECT_TRUE(m->registered());
  // One call takes the view off its parent, unregisters the mediator and lets go of view and data.
  m->removeParent(true);
  EXPECT_EQ(parent->numChildren(), 0);
  EXPECT_FALSE(facade.hasMediator("Panel"));
  EXPECT_EQ(m->content(), nullptr);
  EXPECT_TRUE(m->data().isNone());
}

}  // namespace
