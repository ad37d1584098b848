/*
 * Drives the CD burning dialog against the fixture's model, call log and notification recorder,
 * and checks what it shows and sends. A test fills the model first, because the dialog works out
 * its figures when show() updates it, then clicks or types and reads the texts back. Tests that
 * start a burn go on to pass a server reply to answer() and look at what it changed in the model
 * and the recorder.
 */
#include <gtest/gtest.h>

#include <climits>

#include "GoodsFixture.h"
#include "kx/view/ui/goods/UIGoodsProduce.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/TextField.h"

namespace {

using namespace kxtest;

class Produce : public GoodsTest {
 protected:
  std::shared_ptr<UIGoodsProduce> show(const std::shared_ptr<FilmVO>& f) {
    auto s = open<UIGoodsProduce>(rt::Any(f));
    EXPECT_TRUE(s->loaded());
    // A later update() counts as a new showing, so tests call it again to recount after changing
    // the model.
    s->update();
    return s;
  }
  // What a player types, followed by the key release the dialog recounts on.
  static void typeCount(UIGoodsProduce& s, const std::string& text) {
    s.txtCount->setText(text);
    rt::KeyboardEvent up(rt::KeyboardEvent::KEY_UP, 0);
    s.txtCount->textField()->dispatchEvent(up);
  }
  struct Figures {
    std::string has, max, count, money, quick4, quick2, quick1;
  };
  static Figures figures(const UIGoodsProduce& s) {
    // The values follow the order of the members of Figures. All are strings, so a swapped pair
    // would still compile and show up only as a wrong text.
    return {s.txtHas->text(),  s.txtMax->text(),  s.txtCount->text(), s.txtMoney->text(),
            s.btnall4->text(), s.btnall2->text(), s.btnall->text()};
  }
};

TEST_F(Produce, BothTabsAtLevelOneWithoutStock) {
  auto s = show(film(7, "英雄本色"));
  EXPECT_EQ(s->selectedTab(), UIGoodsProduce::ORDINARY);
  EXPECT_EQ(s->labHas->text(), "普通CD容量上限：");
  // The count starts at the smaller of txtHas (1250) and txtMax (800). At 1 a CD that costs 800,
  // and the quick buttons offer a quarter, a half and all of 800.
  Figures o = figures(*s);
  EXPECT_EQ(o.has, "1250");
  EXPECT_EQ(o.max, "800");
  EXPECT_EQ(o.count, "800");
  EXPECT_EQ(o.money, "800");
  EXPECT_EQ(o.quick4, "刻录200张");
  EXPECT_EQ(o.quick2, "刻录400张");
  EXPECT_EQ(o.quick1, "刻录800张");

  s->itemsCheck[1]->testClick();
  EXPECT_EQ(s->selectedTab(), UIGoodsProduce::HD);
  EXPECT_TRUE(s->itemsCheck[1]->selected());
  EXPECT_FALSE(s->itemsCheck[0]->selected());
  EXPECT_EQ(s->labHas->text(), "高品质CD容量上限：");
  // Here 6 CDs cost 600, so 100 each. A quarter of 6 is 1.5 and shows as 1: the share is cut down,
  // not rounded up.
  Figures hd = figures(*s);
  EXPECT_EQ(hd.has, "6");
  EXPECT_EQ(hd.max, "6");
  EXPECT_EQ(hd.count, "6");
  EXPECT_EQ(hd.money, "600");
  EXPECT_EQ(hd.quick4, "刻录1张");
  EXPECT_EQ(hd.quick2, "刻录3张");
  EXPECT_EQ(hd.quick1, "刻录6张");

  // Each showing starts on the ordinary tab again.
  s->update();
  EXPECT_EQ(s->selectedTab(), UIGoodsProduce::ORDINARY);
  EXPECT_EQ(s->txtCount->text(), "800");
}

TEST_F(Produce, TypedQuantitiesAreReadAsWholeNumbersUnderTheRoomLeft) {
  // The films share the capacity of 1250, so 1200 copies of another film leave 50 for this one,
  // which is below the 800 of one burn.
  film(8, "旧片")->ordinary_quantity = 1200;
  auto s = show(film(7, "英雄本色"));
  EXPECT_EQ(s->txtHas->text(), "50");
  EXPECT_EQ(s->txtCount->text(), "50");
  struct Case {
    const char* typed;
    const char* count;
  };
  // Text that is not wholly a number counts as 1, so "12abc" does not give 12, while blanks around
  // a number are dropped. The corrected count is written back into the field.
  const Case cases[] = {
      {"500", "50"},
      {"20", "20"},
      {"", "1"},
      {"-7", "1"},
      {"abc", "1"},
      {"12abc", "1"},
      {" 30 ", "30"},
      // far beyond 32 bits: saturates, then the room caps it, never wrapping to a negative
      {"99999999999999999999999999", "50"},
  };
  for (const Case& c : cases) {
    typeCount(*s, c.typed);
    EXPECT_EQ(s->txtCount->text(), c.count) << c.typed;
    EXPECT_EQ(s->txtMoney->text(), c.count) << c.typed;
  }
}

TEST_F(Produce, ReadingSaturatesAndKeepsTheMinimumRule) {
  struct Case {
    const char* text;
    int cap;
    int quantity;
  };
  // 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits. Negative or unreadable text gives
  // 1, while "0" stays 0. The cap comes last and beats that minimum: "" with cap 0 gives 0, and
  // "5" with cap -5 gives -5.
  const Case cases[] = {
      {"2147483647", INT_MAX, INT_MAX},
      {"2147483648", INT_MAX, INT_MAX},
      {"4294967297", INT_MAX, INT_MAX},
      {"4294967297", 800, 800},
      {"-4294967297", 800, 1},
      {"0", 800, 0},
      {"5", -5, -5},
      {"", 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(UIGoodsProduce::readQuantity(c.text, c.cap), c.quantity) << c.text;
}

TEST_F(Produce, NoRoomLeftShowsZeroYetTheQuickButtonsIgnoreTheRoom) {
  film(8, "旧片")->ordinary_quantity = 1250;
  auto s = show(film(7, "英雄本色"));
  EXPECT_EQ(s->txtCount->text(), "0");
  EXPECT_EQ(s->txtMoney->text(), "0");
  // A quarter of 800 is set although no room is left.
  s->btnall4->testClick();
  EXPECT_EQ(s->txtCount->text(), "200");
  EXPECT_EQ(s->txtMoney->text(), "200");
  s->btnall->testClick();
  EXPECT_EQ(s->txtCount->text(), "800");

  // Over the limit: the quantity goes negative and so does the cost shown.
  model->filmList[0]->ordinary_quantity = 1300;
  s->update();
  EXPECT_EQ(s->txtCount->text(), "-50");
  EXPECT_EQ(s->txtMoney->text(), "-50");
}

TEST_F(Produce, TheFilmsAgeInWholeDaysOnTheServerClock) {
  auto f = film(7, "英雄本色");
  f->create_time = kNowSec;
  // Half a second short of four full days, which must still count as three.
  AppUtil::severTime.setSeconds(kNowSec + 3 * 86400 + 86399.5);
  auto s = show(f);
  EXPECT_EQ(s->txtSell->text(), "作品已经出品3天");
}

TEST_F(Produce, RefusalsComeBeforeTheCallInTheirOrder) {
  auto f = film(7, "英雄本色");
  run(1, 91, 1, 10);
  run(2, 92, 2, 1);
  for (int i = 0; i < 5; ++i) model->triggerList.emplace_back(model->filmProduceList[0]);
  auto s = show(f);
  // Two runs are burning, and both tabs refuse in the same words. The full process list would
  // refuse too, so the run limit is shown to be checked first.
  for (int tab : {0, 1}) {
    s->itemsCheck[static_cast<std::size_t>(tab)]->testClick();
    s->btnOK->testClick();
  }
  EXPECT_EQ(recorder->values(Notis::UI_SHOW_MSG), (std::vector<std::string>{"刻录数达到最大数", "刻录数达到最大数"}));

  model->filmProduceList.pop_back();  // a writer free, still five processes
  recorder->clear();
  s->btnOK->testClick();
  EXPECT_EQ(recorder->values(Notis::UI_SHOW_MSG), (std::vector<std::string>{"您当前的进程已满，不可以增加新的进程。"}));
  EXPECT_TRUE(calls.empty());
}

TEST_F(Produce, ABurnStartsAndTheCountdownIsToldUnlessTheTutorialEndsItAtOnce) {
  auto f = film(7, "英雄本色");
  auto s = show(f);
  s->itemsCheck[1]->testClick();
  // The tab comes first, since choosing it fills the count anew and would replace the 4.
  typeCount(*s, "4");
  s->btnOK->testClick();
  ASSERT_EQ(callsOf("Vr_film.produce_paramount_cd").size(), 1u);
  EXPECT_EQ(callsOf("Vr_film.produce_paramount_cd")[0]->args, (std::vector<rt::Value>{7, 4}));
  answer("Vr_film.produce_paramount_cd", reply(obj({{"produce_sn", 55},
                                                    {"film_sn", 7},
                                                    {"produce_type", 2},
                                                    {"produce_quantity", 4},
                                                    {"event_time", kNowSec + 3600}})));
  ASSERT_EQ(model->filmProduceList.size(), 1u);
  EXPECT_EQ(model->filmProduceList[0]->produce_sn, 55);
  EXPECT_EQ(model->filmProduceList[0]->event_time, kNowSec + 3600);
  EXPECT_EQ(recorder->count("TimerPanel.Update_Nenu"), 1);
  EXPECT_EQ(recorder->count("UIGoodsList.UPDATE_DATA"), 1) << "the list turns the film's burn button off";
  EXPECT_EQ(recorder->values(Notis::UI_HIDE), (std::vector<std::string>{"UIGoodsProduce"}));
  EXPECT_EQ(f->paramount_quantity, 0) << "the stock comes when the run ends";
  EXPECT_TRUE(callsOf("Vr_film.clean_film_produce_status_time").empty());
}

TEST_F(Produce, TheTutorialsBurnEndsAtOnceWithoutTheCover) {
  // These two quests make the burn end at once; the test before sets neither and gets an ordinary
  // countdown.
  quest(120104, 2);
  quest(120105, 1);
  auto f = film(7, "英雄本色");
  // A stock of 10 tells adding from overwriting: 10 + 300 must give 310.
  f->ordinary_quantity = 10;
  run(3, 9, 1, 100);  // another run stays
  auto s = show(f);
  typeCount(*s, "300");
  s->btnOK->testClick();
  // Drops what the press sent, so that the checks below see only the notifications of the reply.
  recorder->clear();
  answer("Vr_film.produce_ordinary_cd", reply(obj({{"produce_sn", 56},
                                                   {"film_sn", 7},
                                                   {"produce_type", 1},
                                                   {"produce_quantity", 300},
                                                   {"event_time", kNowSec + 1800}})));
  EXPECT_EQ(recorder->count("TimerPanel.Update_Nenu"), 0);
  // The reply took the cover down and the instant end put none up.
  EXPECT_EQ(recorder->values(Notis::DATA_LOADING), (std::vector<std::string>{"false"}));
  ASSERT_EQ(callsOf("Vr_film.clean_film_produce_status_time").size(), 1u);
  EXPECT_EQ(callsOf("Vr_film.clean_film_produce_status_time")[0]->args, (std::vector<rt::Value>{56}));
  recorder->clear();
  answer("Vr_film.clean_film_produce_status_time", reply(true));
  EXPECT_EQ(f->ordinary_quantity, 310);
  ASSERT_EQ(model->filmProduceList.size(), 1u);
  EXPECT_EQ(model->filmProduceList[0]->produce_sn, 3);
  EXPECT_EQ(recorder->count("TimerPanel.Update_Nenu"), 1);
  EXPECT_EQ(recorder->count("UIGoodsList.UPDATE_DATA"), 1);
  EXPECT_EQ(recorder->count(Notis::UI_SHOW_MSG), 0);
}

}  // namespace
