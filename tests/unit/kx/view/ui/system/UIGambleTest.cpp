// The wheel on its shipped package: which draws the buttons allow, the turn that ends on the
// prize's cell and opens the prize list, and the controls after a draw that never hears back.

#include <gtest/gtest.h>

#include "kx/proxy/UserProxy.h"
#include "kx/util/DBUtil.h"
#include "kx/view/ui/system/UIGamble.h"
#include "kx/view/ui/system/UIGambleTip.h"
#include "support/ScreenFixture.h"
#include "support/Values.h"

namespace {

using namespace kxtest;

constexpr const char* kGamble = "Vr_item.gamble";

// Puts a player model and a small item table behind the real screen. The table is held in the
// static AppUtil::db, so the destructor clears it to keep it from reaching later tests.
class Wheel : public ScreenTest {
 protected:
  Wheel() : ScreenTest({.interests = {Notis::UI_SHOW, Notis::UI_HIDE, Notis::UI_SHOW_MSG, Notis::EXIT_LOGIN}}) {
    model = std::make_shared<UserProxy>(obj({{"player_id", 42}}));
    facade.registerProxy(model);
    std::map<std::string, rt::Value, std::less<>> t;
    // After the leading number, wheel 1's cells follow as id and quantity pairs: -1,2000 is the
    // first, 1001,1 the second and -12,1 the third, on which the turn test lands. The entry "bad"
    // is no pair, and the screen must still load with it.
    t["gambling"] =
        obj({{"1",
              obj({{"gambling_id", 1}, {"name", "幸运转盘"}, {"content", "1;-1,2000;1001,1;-12,1;1001,1;bad|2;-2,5"}})},
             {"2", obj({{"gambling_id", 2}, {"name", "明星转盘"}, {"content", "1;-3,50"}})}});
    t["item"] = obj({{"1001", obj({{"item_id", 1001}, {"item_type", 1}, {"item_name", "玫瑰花束"}})},
                     {"5006", obj({{"item_id", 5006}, {"item_type", 5}, {"param_2", 2}})}});
    AppUtil::db = DBUtil::fromRaw(std::move(t));
  }
  ~Wheel() override { AppUtil::db.reset(); }

  std::shared_ptr<UIGamble> show() {
    auto s = open<UIGamble>();
    EXPECT_TRUE(s->loaded());
    s->update();
    return s;
  }
  // True only if every button and tab has the given state. A mixture gives false for both values,
  // so a check for "off" fails as soon as one control is on.
  static bool allOn(const UIGamble& s, bool on) {
    bool same =
        s.btnOne->enable() == on && s.btnTen->enable() == on && s.btnPay->enable() == on && s.btnClose3->enable() == on;
    for (const auto& t : s.itemsType) same = same && t->enable() == on;
    return same;
  }

  std::shared_ptr<UserProxy> model;
};

// The cases fix the price at 50 diamonds a draw on tab 1 and 100 on tab 2. Tab 1 has three free
// draws, counted by gambleCon: with one used, ten draws pay for 10 - 2 = 8, so 399 diamonds are
// refused and 400 suffice. Tab 2 has none, as 99 diamonds are refused with the counter at 0.
TEST_F(Wheel, TheButtonsAskForDiamondsTheFreeDrawsDoNotCover) {
  auto s = show();
  struct Case {
    int tab, gambleCon, gold;
    bool ten;
    bool called;
  };
  const Case cases[] = {
      {1, 1, 0, false, true},    // a free draw needs no diamonds
      {1, 1, 399, true, false},  // eight paid draws: 400
      {1, 1, 400, true, true},
      {1, 3, 49, false, false},
      {1, 3, 50, false, true},
      // A counter past the three free draws leaves none: one draw is checked, ten cost ten.
      {1, 5, 49, false, false},
      {1, 5, 50, false, true},
      {1, 5, 499, true, false},
      {1, 5, 500, true, true},
      {2, 0, 99, false, false},
      {2, 0, 1000, true, true},
  };
  // Calls pile up over the loop, so each case compares the total with this running count: one more
  // for an allowed draw, unchanged for a refused one.
  std::size_t sent = 0;
  for (const Case& c : cases) {
    model->gambleCon = c.gambleCon;
    model->playerVO.gold = c.gold;
    s->itemsType[c.tab - 1]->testClick();
    // Read before the click, because the recorder also holds the messages of earlier cases.
    const int tips = recorder->count(Notis::UI_SHOW_MSG);
    (c.ten ? s->btnTen : s->btnOne)->testClick();
    if (c.called) {
      ASSERT_EQ(callsOf(kGamble).size(), ++sent) << c.gambleCon << "/" << c.gold;
      EXPECT_EQ(callsOf(kGamble).back()->args.at(0).toInt(), c.tab);
      EXPECT_EQ(callsOf(kGamble).back()->args.at(1).toInt(), c.ten ? 10 : 1);
      // Each call is answered before the next case, as the controls stay off while a draw is open
      // and the next click would do nothing.
      answer(kGamble, obj({{"errno", 1}, {"errmsg", "PHP:refused"}, {"data", rt::Value()}, {"time", 0}}));
      EXPECT_TRUE(allOn(*s, true)) << "a refused draw leaves the controls on";
    } else {
      EXPECT_EQ(callsOf(kGamble).size(), sent) << c.gambleCon << "/" << c.gold;
      EXPECT_EQ(recorder->count(Notis::UI_SHOW_MSG), tips + 1);
      EXPECT_EQ(recorder->values(Notis::UI_SHOW_MSG).back(), "钻石不足");
    }
  }
  // With 7 draws counted against three free ones the text stops at 0 and does not show -4.
  model->gambleCon = 7;
  s->itemsType[0]->testClick();
  EXPECT_EQ(s->txtFreeTimes->text(), "0");
}

TEST_F(Wheel, TheTurnEndsOnThePrizesCellAndOpensThePrizeList) {
  auto s = show();
  model->gambleCon = 0;
  s->btnOne->testClick();
  ASSERT_EQ(callsOf(kGamble).size(), 1u);
  EXPECT_TRUE(allOn(*s, false));
  // A tier-2 book stands for the random tier-2 book, the third cell.
  const rt::Value prizes =
      list({obj({{"item_id", 5006}, {"quantity", 1}}), obj({{"item_id", -1}, {"quantity", 2000}})});
  answer(kGamble, reply(prizes));
  // The two waits split the turn: after 1500 ms it is under way, between 20 and 62, and after 3100
  // ms in all it has stopped at 82 with the marker on the third cell.
  wait(1500);
  EXPECT_TRUE(s->turning());
  EXPECT_GT(s->target(), 20);
  EXPECT_LT(s->target(), 62);
  EXPECT_TRUE(allOn(*s, false));
  EXPECT_TRUE(s->btnOne->enable() == false);
  s->update();  // a showing during the turn leaves the controls off
  EXPECT_TRUE(allOn(*s, false));
  // The prize list must not open early, or it would give the result away before the wheel stops.
  EXPECT_TRUE(recorder->requests(UIGambleTip::NAME).empty());
  wait(1600);
  EXPECT_FALSE(s->turning());
  EXPECT_EQ(s->target(), 82);
  EXPECT_EQ(s->checkOn->x(), s->itemsLine[2]->x());
  EXPECT_EQ(s->checkOn->y(), s->itemsLine[2]->y());
  EXPECT_TRUE(allOn(*s, true));
  const auto shown = recorder->requests(UIGambleTip::NAME);
  ASSERT_EQ(shown.size(), 1u);
  // The second prize is read to show that the whole reply is passed on, not only the item that
  // chose the cell.
  EXPECT_EQ(shown[0].value().at(1).get("quantity").toInt(), 2000);
  EXPECT_TRUE(s->result.isNone() || s->result.isUndefined());
}

TEST_F(Wheel, ADrawWhoseConnectionBrokeOffLeavesNoControlOffAtTheNextShowing) {
  auto s = show();
  model->gambleCon = 0;
  s->btnOne->testClick();
  ASSERT_EQ(callsOf(kGamble).size(), 1u);
  callsOf(kGamble)[0]->handlers.onError(AMFTransport::ErrorKind::Io, "gone");
  EXPECT_EQ(recorder->count(Notis::EXIT_LOGIN), 1);
  // A broken connection sends the player to the login and leaves the controls off. Only the next
  // update() turns them on, which it may do here because no turn is running.
  EXPECT_TRUE(allOn(*s, false)) << "no failure handler runs";
  s->update();
  EXPECT_TRUE(allOn(*s, true));
  EXPECT_FALSE(s->checkOn->visible());
}

TEST_F(Wheel, AgainDrawsOnlyForOneOrTen) {
  auto s = show();
  model->gambleCon = 3;
  model->playerVO.gold = 10000;
  // The diamonds would pay for any of these, so only the body can be the reason for ignoring them:
  // a wrong count, a string, a fraction and no value.
  for (const rt::Value& body : {rt::Value(2), rt::Value("1"), rt::Value(1.5), rt::Value()}) send(UIGamble::AGAIN, body);
  EXPECT_TRUE(callsOf(kGamble).empty());
  send(UIGamble::AGAIN, rt::Value(10));
  ASSERT_EQ(callsOf(kGamble).size(), 1u);
  EXPECT_EQ(callsOf(kGamble)[0]->args.at(1).toInt(), 10);
}

}  // namespace
