// The results inbox with its real package and texts: what it lists and how each kind of result
// reads, the jumps, and what closing marks and sends.

#include <gtest/gtest.h>

#include "kx/proxy/type/Notis.h"
#include "kx/util/DBUtil.h"
#include "kx/view/ui/city/UIWorkResults.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/TextField.h"
#include "support/NewPlayer.h"
#include "support/ScreenFixture.h"
#include "support/Values.h"

namespace {

using namespace kxtest;

// This is 03:33:20 UTC on 18 May 2033, from which the finish time expected below is worked out.
constexpr std::int32_t kNow = 2000000000;

class WorkResults : public ScreenTest {
 protected:
  // The tables hold one work (5) and one search (3); other ids, such as 99, serve as results whose
  // name cannot be found. The recorder hears just the three notifications listed.
  WorkResults() : ScreenTest({.interests = {Notis::UI_SHOW, Notis::UI_HIDE, "ResultPanel.UPDATE_ZERO"}}) {
    std::map<std::string, rt::Value, std::less<>> t;
    rt::Value work = rt::Value::object();
    work.set("5", obj({{"work_id", 5}, {"work_name", "电视剧配角"}, {"work_type", 2}}));
    t["work"] = work;
    rt::Value search = rt::Value::object();
    search.set("3", obj({{"search_id", 3}, {"search_name", "全城<搜寻>"}}));
    t["search"] = search;
    AppUtil::db = DBUtil::fromRaw(std::move(t));
    newPlayer("阿明", 1, 1);
    AppUtil::severTime.setSeconds(kNow);
  }

  // Appends in call order and numbers from the list's size, so the display order comes from the
  // time given and not from the order of adding. Status 0 is unread, 1 read.
  std::shared_ptr<ResultVO> add(int type, int eventId, std::int32_t time, int status = 0,
                                std::string text = "收获颇丰") {
    auto r = std::make_shared<ResultVO>();
    r->result_sn = static_cast<int>(user()->resultList.size()) + 1;
    r->result_type = type;
    r->event_id = eventId;
    r->event_time = time;
    r->result_status = status;
    r->text = std::move(text);
    user()->resultList.push_back(r);
    return r;
  }
  // Opened and on screen, as the screen layer leaves it.
  std::shared_ptr<UIWorkResults> shown() {
    // hide() does nothing for a screen without a parent, so the content must be on the root for
    // the closing tests to mean anything.
    auto s = open<UIWorkResults>();
    root->addChild(s->content());
    s->update();
    settle();
    return s;
  }
  // Both indexes count from 0. Text 0 is the label with the name, 1 the server's text, 2 the
  // finish time.
  static std::string line(const UIWorkResults& s, std::size_t row, std::size_t n) {
    return s.itemsLine[row]->itemsType[n]->text();
  }
  std::vector<FakeTransport::Sent*> reads() { return callsOf(UIWorkResults::READ_RESULT); }
};

TEST_F(WorkResults, ListsTheNewestTwentyDueResultsFromTheFirstPage) {
  // Times rise with i, so the 25th is the newest and must come first. The extra one below lies a
  // second in the future and must not be listed or counted.
  for (int i = 0; i < 25; ++i) add(1, 5, kNow - 1000 + i, 0, "第" + std::to_string(i + 1) + "条");
  add(1, 5, kNow + 1, 0, "未到");
  auto s = shown();
  ASSERT_EQ(s->itemsLine.size(), 5u);
  EXPECT_EQ(s->txtPage->text(), "1/4");  // 20 of the 25 due, 5 rows a page
  EXPECT_EQ(line(*s, 0, 1), "第25条");
  EXPECT_EQ(line(*s, 4, 1), "第21条");
  s->btnDown->testClick();
  s->btnDown->testClick();
  s->btnDown->testClick();
  EXPECT_EQ(s->txtPage->text(), "4/4");
  // The newest twenty are 25 down to 6. Page 4 holds 10 to 6, so its last row is the 6th, and
  // results 1 to 5 are never reached.
  EXPECT_EQ(line(*s, 4, 1), "第6条");
  EXPECT_EQ(s->getText("labTip1"), "工作结果");

  // Leaves three results, so the page count shrinks, the view returns from page 4 to 1 and the
  // rows past the third are hidden.
  user()->resultList.resize(3);
  s->update();  // each showing lists again, from the first page
  EXPECT_EQ(s->txtPage->text(), "1/1");
  EXPECT_TRUE(s->itemsLine[2]->visible());
  EXPECT_FALSE(s->itemsLine[3]->visible());
}

TEST_F(WorkResults, EachKindReadsWithItsLabelNameAndPicture) {
  struct Case {
    int type, eventId;
    const char* first;
    const char* picture;  // "" for none
  } cases[] = {
      {1, 5, "打工：电视剧配角", "res/img/goods/5_2.jpg"},
      {2, 3, "搜索：全城<搜寻>", "res/img/goods/1_1_3.jpg"},  // a table name is shown as typed
      {3, 1, "刻录：普通CD", "res/img/goods/2.jpg"},
      {3, 2, "刻录：高清CD", "res/img/goods/2.jpg"},
      {3, 7, "刻录：", ""},
      {1, 99, "打工：", ""},
      {2, 99, "搜索：", ""},
  };
  add(3, 1, kNow - 90);  // a CD, so the row holds a picture before each case
  // Each round puts the CD and then the case into the same row by hand, so that what the row held
  // before is known and a picture left over would show.
  for (const Case& c : cases) {
    add(c.type, c.eventId, kNow - 60);
    auto s = shown();
    const auto& row = s->itemsLine[0];
    row->setData(rt::Any(user()->resultList[0]));
    settle();
    ASSERT_NE(row->image->bitmap()->bitmapData(), nullptr) << "the CD card is drawn by the build";
    row->setData(rt::Any(user()->resultList[1]));
    settle();
    EXPECT_EQ(line(*s, 0, 0), c.first) << c.type << "/" << c.eventId;
    if (c.picture[0]) {
      EXPECT_EQ(row->image->url(), c.picture);
      EXPECT_NE(row->image->bitmap()->bitmapData(), nullptr) << c.picture;
    } else {
      // A result that names no picture must not keep the one of the result the row held.
      EXPECT_EQ(row->image->bitmap()->bitmapData(), nullptr) << c.type << "/" << c.eventId;
    }
    // Back to the CD alone, with the screen unregistered, so the next case opens a fresh one and
    // again finds its result at index 1.
    user()->resultList.pop_back();
    facade.removeMediator(UIWorkResults::NAME);
  }
}

TEST_F(WorkResults, UnreadLinesAreGreenReadOnesWhiteAndTheServerTextShowsAsTyped) {
  // POSIX counts zones westward, so HKT-8 means eight hours ahead of UTC. The unread result, at
  // kNow - 30, is then 11:32:50 and reads 11:32.
  setenv("TZ", "HKT-8", 1);
  tzset();
  add(1, 5, kNow - 60, 1, "读过");
  add(3, 2, kNow - 30, 0, "<b>大卖</b> & \"好评\"");
  auto s = shown();
  EXPECT_EQ(line(*s, 0, 1), "<b>大卖</b> & \"好评\"");
  EXPECT_EQ(line(*s, 0, 2), "完成时间：2033-05-18  11:32");
  // Row 0 is the unread result, being 30 seconds newer than the read one in row 1. All three texts
  // of a row share its colour.
  for (std::size_t n = 0; n < 3; ++n) {
    EXPECT_NE(s->itemsLine[0]->itemsType[n]->textField()->htmlText().find("00ff00"), std::string::npos) << n;
    EXPECT_NE(s->itemsLine[1]->itemsType[n]->textField()->htmlText().find("ffffff"), std::string::npos) << n;
  }
  // The zone belongs to the whole process, so it is put back for later tests. An ASSERT added
  // above could return before this and leave it set.
  unsetenv("TZ");
  tzset();
}

TEST_F(WorkResults, ClosingMarksEveryDueResultReadOnceAndZeroesTheBadge) {
  // The first of these falls exactly at kNow, so a result counts as due from its very second.
  for (int i = 0; i < 25; ++i) add(2, 3, kNow - i);
  auto ahead = add(2, 3, kNow + 30);
  auto s = shown();
  s->hide();
  int read = 0;
  // Status is 0 or 1, so the sum is the number of read results.
  for (const auto& r : user()->resultList) read += r->result_status;
  EXPECT_EQ(read, 25) << "all due ones, not only the 20 listed";
  EXPECT_EQ(ahead->result_status, 0);
  ASSERT_EQ(reads().size(), 1u);
  EXPECT_TRUE(reads()[0]->args.empty());
  EXPECT_EQ(recorder->count("ResultPanel.UPDATE_ZERO"), 1);

  // Calls run one at a time, so the first must be answered before the second can be seen going
  // out.
  answer(UIWorkResults::READ_RESULT, reply(rt::Value(true)));
  settle();
  s->hide();  // already read: the call is still made
  EXPECT_EQ(reads().size(), 2u);

  s->content()->parent()->removeChild(s->content().get());
  s->hide();  // not on screen: nothing to close
  EXPECT_EQ(reads().size(), 2u);
  EXPECT_EQ(recorder->count("ResultPanel.UPDATE_ZERO"), 2);
}

// The call depends on there being a due result, the badge does not: it is zeroed either way, and
// the result still to come stays unread.
TEST_F(WorkResults, ClosingWithNoDueResultSendsNoCallButZeroesTheBadge) {
  add(1, 5, kNow + 1);
  auto s = shown();
  s->hide();
  EXPECT_TRUE(reads().empty());
  EXPECT_EQ(recorder->count("ResultPanel.UPDATE_ZERO"), 1);
  EXPECT_EQ(user()->resultList[0]->result_status, 0);
}

TEST_F(WorkResults, EachRowJumpsToItsScreenAndHidesTheInbox) {
  // Newest first, the rows are types 3, 2, 1 and 4. The first three open the goods list, the
  // search and the star actors in that order; type 4 opens nothing but still hides the inbox,
  // hence three shows and four hides.
  add(1, 5, kNow - 3);
  add(2, 3, kNow - 2);
  add(3, 2, kNow - 1);
  add(4, 1, kNow - 4);
  auto s = shown();
  for (std::size_t i = 0; i < 4; ++i) s->itemsLine[i]->btnOther1->testClick();
  EXPECT_EQ(recorder->types(Notis::UI_SHOW),
            (std::vector<std::string>{"UIGoodsList", "UISeachActor", "UIStarActorList"}));
  EXPECT_EQ(recorder->values(Notis::UI_HIDE), std::vector<std::string>(4, "UIWorkResults"));
  EXPECT_EQ(recorder->names().front(), Notis::UI_SHOW) << "the target first, then the hiding";
}

}  // namespace
