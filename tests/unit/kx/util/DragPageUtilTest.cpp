#include <gtest/gtest.h>

#include "kx/util/DragPageUtil.h"
#include "runtime/display/Sprite.h"
#include "support/ListFixture.h"

namespace {

using namespace kxtest;

TEST(DragPageUtil, FiveRowsThreeElements) {
  PagerFixture f;
  rt::Point before = f.rows[1]->content()->localToGlobal({0, 0});
  DragPageUtil list(f.owner, f.items());
  // The rows moved into the masked layer without moving on screen.
  EXPECT_EQ(f.rows[1]->content()->parent(), list.layer().get());
  rt::Point after = f.rows[1]->content()->localToGlobal({0, 0});
  EXPECT_DOUBLE_EQ(after.x, before.x);
  EXPECT_DOUBLE_EQ(after.y, before.y);
  EXPECT_TRUE(list.layer()->mask() != nullptr);

  list.update(numbers(3));
  EXPECT_EQ(f.shown(), (std::vector<std::string>{"0", "1", "2", "", ""}));
  EXPECT_EQ(list.track().showList().size(), 3u);
  EXPECT_FALSE(f.owner.btnUp->visible());
  EXPECT_FALSE(f.owner.btnDown->visible());
  EXPECT_EQ(f.owner.txtPage->text(), "1/1");
  EXPECT_EQ(list.getFirst(), f.rows[0]);
  // Hidden rows wait above the first one, outside the mask.
  for (int r : list.track().hideList()) EXPECT_LT(f.rows[r]->content()->y(), 0);
}

TEST(DragPageUtil, ReleaseSettlesOrFlicks) {
  struct Case {
    const char* name;
    double dy;
    std::int64_t ms;
    int length;
    int pageIndex;  // after the list came to rest
  };
  // A flick of 60 px over rows 80 px apart runs int(1 + 50 * 60 / 80) = 38 steps of half a row,
  // on top of the 60 px dragged: 19.75 rows, settled to 20.
  const Case cases[] = {
      {"40 px in 100 ms settles one row on", -40, 100, 20, 1},
      {"60 px in 150 ms flicks to the end of a short list", -60, 150, 20, 16},
      {"60 px in 150 ms flicks a long list its number of steps", -60, 150, 100, 20},
      {"60 px in 300 ms is too slow to flick", -60, 300, 20, 1},
      {"towards the start at the start springs back", 60, 150, 20, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PagerFixture f;
    DragPageUtil list(f.owner, f.items());
    list.update(numbers(c.length));
    f.drag(1, c.dy, c.ms);
    f.wait(1000);
    EXPECT_EQ(list.pageIndex(), c.pageIndex);
    // At rest: the rows in view line up from the first position and show their elements.
    int i = 0;
    for (int r : list.track().showList()) {
      EXPECT_DOUBLE_EQ(f.rows[r]->content()->y(), list.track().firstPos() + 80 * i);
      EXPECT_EQ(f.rows[r]->shown, std::to_string(list.pageIndex() + i));
      ++i;
    }
  }
}

TEST(DragPageUtil, OnlyAShortDragLetsTheRowTakeThePress) {
  struct Case {
    double dy;
    int clicks;
  };
  for (const Case& c : {Case{-20, 1}, Case{-60, 0}, Case{0, 1}}) {
    PagerFixture f;
    DragPageUtil list(f.owner, f.items());
    list.update(numbers(20));
    rt::Point p = f.middle(1);
    f.stage->pointerMove(p.x, p.y);
    f.stage->pointerDown(p.x, p.y);
    f.wait(50);
    f.stage->pointerMove(p.x, p.y + c.dy);
    f.wait(50);
    // Released over the same row, so only input switched off can lose the click.
    f.stage->pointerMove(p.x, p.y);
    f.stage->pointerUp(p.x, p.y);
    EXPECT_EQ(f.clicks, c.clicks) << "drag of " << c.dy;
    f.wait(1000);
    EXPECT_TRUE(list.layer()->mouseChildren()) << "input comes back after settling";
  }
}

TEST(DragPageUtil, PageButtonsTweenOneRow) {
  PagerFixture f;
  DragPageUtil list(f.owner, f.items());
  list.update(numbers(6));
  EXPECT_EQ(f.owner.txtPage->text(), "1/2");
  f.owner.btnDown->testClick();
  EXPECT_EQ(list.pageIndex(), 1);
  EXPECT_FALSE(list.layer()->mouseChildren()) << "no input while the rows move";
  f.wait(200);
  EXPECT_TRUE(list.layer()->mouseChildren());
  f.owner.btnDown->testClick();
  f.wait(200);
  EXPECT_EQ(list.pageIndex(), 2);
  EXPECT_EQ(f.owner.txtPage->text(), "2/2");
  EXPECT_FALSE(f.owner.btnDown->visible());
  EXPECT_TRUE(f.owner.btnUp->visible());
  f.owner.btnUp->testClick();
  f.wait(200);
  EXPECT_EQ(list.pageIndex(), 1);
  EXPECT_EQ(list.getFirst()->data().value().toInt(), 1);
}

TEST(DragPageUtil, TwoListsShareTheOwnersButtonsWithTheListThatServesThem) {
  PagerFixture f(10);  // two lists of five rows, one above the other
  std::vector<std::shared_ptr<KXMediator>> all = f.items();
  DragPageUtil first(f.owner, std::vector<std::shared_ptr<KXMediator>>(all.begin(), all.begin() + 5));
  DragPageUtil second(f.owner, std::vector<std::shared_ptr<KXMediator>>(all.begin() + 5, all.end()));
  first.update(numbers(12));
  second.serveButtons(false);
  first.serveButtons(true);
  second.update(numbers(2));  // a list that does not serve them leaves them alone
  EXPECT_EQ(f.owner.txtPage->text(), "1/3");
  EXPECT_TRUE(f.owner.btnDown->visible());
  f.owner.btnDown->testClick();
  f.wait(200);
  EXPECT_EQ(first.pageIndex(), 1);
  EXPECT_EQ(second.pageIndex(), 0);
  EXPECT_TRUE(f.owner.btnUp->visible());

  first.serveButtons(false);
  second.serveButtons(true);
  EXPECT_EQ(f.owner.txtPage->text(), "1/1") << "the list taking the buttons shows its own page";
  EXPECT_FALSE(f.owner.btnUp->visible());
  EXPECT_FALSE(f.owner.btnDown->visible());
  second.update(numbers(9));
  f.owner.btnDown->testClick();
  f.wait(200);
  EXPECT_EQ(second.pageIndex(), 1);
  EXPECT_EQ(first.pageIndex(), 1);
}

TEST(DragPageUtil, FrozenListIgnoresDragsAndButtons) {
  PagerFixture f;
  DragPageUtil list(f.owner, f.items());
  list.update(numbers(20));
  list.setEnbale(false);
  f.drag(1, -120, 100);
  f.owner.btnDown->testClick();
  f.wait(500);
  EXPECT_EQ(list.pageIndex(), 0);
  EXPECT_EQ(f.shown()[0], "0");
}

TEST(DragPageUtil, HorizontalRowsAndADroppedList) {
  PagerFixture f(3, true);
  {
    DragPageUtil list(f.owner, f.items());
    list.update(numbers(5));
    EXPECT_DOUBLE_EQ(list.track().pitch(), 500);
    rt::Point p = f.middle(0);
    f.stage->pointerDown(p.x, p.y);
    f.stage->pointerMove(p.x - 300, p.y);
    EXPECT_LT(f.rows[0]->content()->x(), 0) << "rows follow the pointer along x";
  }
  // The stage listeners outlive nothing: moves after the list is gone are harmless.
  f.stage->pointerMove(10, 10);
  f.stage->pointerUp(10, 10);
  f.wait(100);
}

TEST(DragPageUtil, EmptyDataShowsNothing) {
  PagerFixture f;
  DragPageUtil list(f.owner, f.items());
  list.update(numbers(0));
  EXPECT_EQ(list.getFirst(), nullptr);
  EXPECT_EQ(f.owner.txtPage->text(), "0/0");
  EXPECT_FALSE(f.owner.btnUp->visible());
  EXPECT_FALSE(f.owner.btnDown->visible());
  f.drag(1, -100, 100);  // nothing to drag, and input comes back
  f.wait(300);
  EXPECT_TRUE(list.layer()->mouseChildren());
}

}  // namespace
