// The extra quota purchase: its prices against a plain sum of each purchase's place, the count
// the knob gives at its ends and on a track without travel, and the drag on the real package,
// which any release ends, also one outside the screen.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "kx/view/ui/system/UIBuyFrequencyMain.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "support/NewPlayer.h"
#include "support/ScreenFixture.h"
#include "support/Values.h"

namespace {

using namespace kxtest;

// One purchase at place k, written as the price list reads.
std::int64_t placePrice(int type, std::int64_t k) {
  // Places count from 1, and the divisions drop the remainder. Type 2 costs 10 at place 9 and 11
  // at place 10; type 3 costs 20 at place 5 and 22 at place 6. A type other than 1 or 2 falls
  // through to the last line, so call this with 1 to 3 only.
  if (type == 1) return k == 1 ? 50 : k <= 3 ? 100 : k <= 5 ? 200 : k <= 7 ? 400 : 800;
  if (type == 2) return k / 10 + 10;
  return k / 6 * 2 + 20;
}

TEST(BuyFrequencyPrice, EachPurchaseIsPricedByItsPlaceAfterThoseBought) {
  struct Case {
    int type;
    int bought;
    int count;
    std::int64_t price;
  };
  // Each case but the empty and the unknown type crosses a price step. Type 1 after 6 pays places
  // 7, 8 and 9: 400 + 800 + 800 = 2000. Type 2 after 8 pays 10 + 11 + 11 = 32, and type 3 after 4
  // pays 20 + 22 + 22 = 64. A count of 0 and the unknown type 4 cost nothing.
  for (const Case& c : {Case{1, 0, 3, 250}, Case{1, 6, 3, 2000}, Case{2, 8, 3, 32}, Case{3, 4, 3, 64}, Case{1, 0, 0, 0},
                        Case{4, 0, 3, 0}})
    EXPECT_EQ(UIBuyFrequencyMain::price(c.type, c.bought, c.count), c.price)
        << "type " << c.type << " after " << c.bought << ", " << c.count;
  // The sweep reaches place 80, well past type 1's last step at place 8 and over several steps of
  // types 2 and 3, starting and ending at different points within them.
  for (int type = 1; type <= 3; ++type)
    for (int bought = 0; bought <= 40; ++bought)
      for (int count = 1; count <= 40; ++count) {
        std::int64_t sum = 0;
        for (int k = bought + 1; k <= bought + count; ++k) sum += placePrice(type, k);
        ASSERT_EQ(UIBuyFrequencyMain::price(type, bought, count), sum)
            << "type " << type << " after " << bought << ", " << count;
      }
}

TEST(BuyFrequencyPrice, TheLargestCountsArePricedWithoutOverflow) {
  // Here bought + count no longer fits 32 bits. For type 1 all these places cost 800. The type 3
  // total is about 2.3e18, still below the 64-bit limit of about 9.2e18.
  const std::int64_t most = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(UIBuyFrequencyMain::price(1, most, most), 800 * most);
  EXPECT_GT(UIBuyFrequencyMain::price(2, most, most), 0);
  EXPECT_GT(UIBuyFrequencyMain::price(3, most, most), 0);
}

TEST(BuyFrequencyCount, TheKnobGivesAtLeastOneAndAtMostTheCeiling) {
  struct Case {
    std::int32_t max;
    double position;
    double travel;
    int count;
  };
  const std::int32_t most = std::numeric_limits<std::int32_t>::max();
  // With a ceiling of 8, each count covers 404 / 8 = 50.5 of the track and a started share counts
  // in full: 101 is exactly 2 shares, 102 is 2.02 and gives 3. Positions off the track are held to
  // its ends, and a track of no length or a ceiling below one still gives 1.
  for (const Case& c : {Case{8, 0, 404, 1}, Case{8, 404, 404, 8}, Case{8, 1000, 404, 8}, Case{8, -50, 404, 1},
                        Case{8, 101, 404, 2}, Case{8, 102, 404, 3}, Case{8, 30, 0, 1}, Case{0, 404, 404, 1},
                        Case{-3, 404, 404, 1}, Case{most, 404, 404, most}})
    EXPECT_EQ(UIBuyFrequencyMain::countAt(c.max, c.position, c.travel), c.count)
        << c.max << " at " << c.position << " of " << c.travel;
}

class BuyFrequency : public ScreenTest {
 protected:
  BuyFrequency() {
    newPlayer("阿明", 1, 1);
    user()->playerVO.vip = 8;
    user()->buyFilmCon = 2;
  }
  std::shared_ptr<UIBuyFrequencyMain> shown(int type) {
    auto s = open<UIBuyFrequencyMain>(rt::Value(type));
    // The content must be on the stage before the test points at it, because the pointer positions
    // are worked out in stage coordinates.
    root->addChild(s->content());
    s->update();
    settle();
    return s;
  }
  rt::Point centre(const rt::DisplayObjectPtr& o) const {
    const auto b = o->getBounds(stage.get());
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  static rt::DisplayObjectPtr ball(const UIBuyFrequencyMain& s) {
    return s.dragBar->container()->getChildByName("btnBall");
  }
};

TEST_F(BuyFrequency, TheKnobFollowsThePointerWithinTheTrack) {
  auto s = shown(1);
  // The knob's x is its left edge, so the bar's width less the knob's own is the furthest it can
  // go without sticking out.
  EXPECT_DOUBLE_EQ(s->travel(), s->dragBar->width() - ball(*s)->width());
  ASSERT_GT(s->travel(), 0);
  EXPECT_EQ(s->max, 10);  // VIP 8's allowance of 8 and the 2 bought
  // Two are already bought, so a first count of one pays place 3, which costs 100.
  EXPECT_EQ(s->txtMoney->text(), "100钻石");

  const rt::Point p = centre(ball(*s));
  stage->pointerDown(p.x, p.y);
  stage->pointerMove(p.x + 2000, p.y);  // off the screen: the knob stays where it was
  // Two units inside the frame's right edge: still on the screen but beyond the track, so the knob
  // is held at its end.
  stage->pointerMove(s->content()->getBounds(stage.get()).x + s->frameWidth() - 2, p.y);
  EXPECT_DOUBLE_EQ(ball(*s)->x(), s->travel());
  EXPECT_EQ(s->count(), 10);
  EXPECT_EQ(s->txtCount->text(), "10次");
  EXPECT_EQ(s->txtMin->text(), "2次");
  // The ten purchases take places 3 to 12: 100 + 2 x 200 + 2 x 400 + 5 x 800 = 5300.
  EXPECT_EQ(s->txtMoney->text(), std::to_string(UIBuyFrequencyMain::price(1, 2, 10)) + "钻石");
  stage->pointerUp(p.x, p.y);
  EXPECT_FALSE(s->dragging());
}

TEST_F(BuyFrequency, AReleaseOutsideTheScreenEndsTheDrag) {
  auto s = shown(2);
  const rt::Point p = centre(ball(*s));
  stage->pointerDown(p.x, p.y);
  ASSERT_TRUE(s->dragging());
  stage->pointerMove(p.x + 40, p.y);
  const int count = s->count();
  stage->pointerUp(p.x, 760);  // below the screen
  EXPECT_FALSE(s->dragging());
  // Were the drag still on, this move would carry the knob further and change the count.
  stage->pointerMove(p.x + 300, p.y);
  EXPECT_EQ(s->count(), count);
  // A later showing starts again from one.
  s->update();
  EXPECT_EQ(s->count(), 1);
  EXPECT_DOUBLE_EQ(ball(*s)->x(), 0);
}

TEST_F(BuyFrequency, ThePurchaseCallsTheTypesMethodAndClosesOnSuccessOnly) {
  struct Case {
    int type;
    const char* method;
  };
  auto s = shown(1);
  for (const Case& c : {Case{1, UIBuyFrequencyMain::BUY_FILM}, Case{2, UIBuyFrequencyMain::BUY_WORK},
                        Case{3, UIBuyFrequencyMain::BUY_BROADCAST}}) {
    SCOPED_TRACE(c.method);
    // One screen serves all three types, so the new type has to be set before update() shows it.
    // That showing also puts the count back to one, the argument expected below.
    s->setData(rt::Value(c.type));
    s->update();
    // Clearing for each type makes the hide counts and the two messages below belong to this type
    // alone. It is not repeated between the refusal and the success, so both messages are found
    // together.
    recorder->clear();
    s->btnOK->testClick();
    settle();
    ASSERT_EQ(callsOf(c.method).size(), 1u);
    EXPECT_EQ(callsOf(c.method)[0]->args, std::vector<rt::Value>{rt::Value(1)});
    answer(c.method, reply(rt::Value(), 5));
    settle();
    EXPECT_EQ(recorder->count(Notis::UI_HIDE), 0);
    s->btnOK->testClick();
    answer(c.method, reply(rt::Value(true)));
    settle();
    EXPECT_EQ(recorder->count(Notis::UI_HIDE), 1);
    // The refusal's message is the server's; only the success shows the screen's own.
    EXPECT_EQ(recorder->values(Notis::UI_SHOW_MSG), (std::vector<std::string>{"refused", "购买成功！"}));
  }
}

}  // namespace
