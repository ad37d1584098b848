/*
 * Exercises the arithmetic of a recycled row list without any display: a few rows slide over a
 * longer list of elements, and a row that leaves at one end is used again at the other. reset lays
 * the rows out, moveBy follows a drag, settle lines the rows up after the release and step moves
 * by one row. After each of these the tests compare which elements are in view, where their rows
 * lie and what the page display says.
 */
#include <gtest/gtest.h>

#include <vector>

#include "kx/util/DragTrack.h"

namespace {

// Five rows 100 apart from 0: four in view, one spare.
DragTrack fiveRows(int length) {
  // The last position belongs to the spare, so at rest the view covers 0 to 300 and a row at 400
  // is just outside it.
  DragTrack t({0, 100, 200, 300, 400});
  t.reset(length);
  return t;
}

// showList runs from the first row in view to the last, so the elements can be compared as a
// sequence whichever physical rows carry them.
std::vector<int> shownElements(const DragTrack& t) {
  std::vector<int> out;
  for (int r : t.showList()) out.push_back(t.element(r));
  return out;
}

std::vector<double> shownPositions(const DragTrack& t) {
  std::vector<double> out;
  for (int r : t.showList()) out.push_back(t.pos(r));
  return out;
}

TEST(DragTrack, ResetFillsRowsFromTheStart) {
  struct Case {
    int length;
    std::vector<int> shown;
    DragTrack::PageDisplay page;
  };
  // Pages count the four rows in view, not all five: 10 elements make 3 pages, and 4 elements fit
  // on one page with neither button shown.
  const Case cases[] = {
      {3, {0, 1, 2}, {1, 1, false, false}},  // the fourth row and the spare stay hidden
      {10, {0, 1, 2, 3}, {1, 3, false, true}},
      {4, {0, 1, 2, 3}, {1, 1, false, false}},
      {0, {}, {0, 0, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    DragTrack t = fiveRows(c.length);
    EXPECT_EQ(shownElements(t), c.shown);
    EXPECT_EQ(t.pageDisplay(), c.page);
    EXPECT_EQ(t.hideList().size(), 5 - c.shown.size());
    for (int r : t.hideList()) {
      EXPECT_EQ(t.pos(r), -100);  // parked out of the mask, before the first row
      EXPECT_EQ(t.element(r), -1);
    }
    for (size_t i = 0; i < c.shown.size(); ++i) EXPECT_EQ(shownPositions(t)[i], 100.0 * i);
  }
}

TEST(DragTrack, ResetAfterScrollingStartsAgainWithFewerElements) {
  DragTrack t = fiveRows(10);
  // This leaves both a scrolled index and recycled rows behind. reset has to discard both, or
  // element 0 would not return to position 0.
  t.moveBy(-250);
  t.settle(-250);
  ASSERT_GT(t.pageIndex(), 0);
  t.reset(2);
  EXPECT_EQ(t.pageIndex(), 0);
  EXPECT_EQ(shownElements(t), (std::vector<int>{0, 1}));
  EXPECT_EQ(shownPositions(t), (std::vector<double>{0, 100}));
  EXPECT_EQ(t.hideList().size(), 3u);
}

TEST(DragTrack, DraggingRecyclesRowsAtBothEnds) {
  struct Case {
    const char* name;
    int length;
    // The drags are relative and add up. With -30 and -80 the first row lies at -110, more than
    // one pitch before the view, so it is taken out and element 5 comes in behind.
    std::vector<double> drags;
    std::vector<int> shown;
    int pageIndex;
  };
  const Case cases[] = {
      {"a short drag brings the spare in behind", 10, {-30}, {0, 1, 2, 3, 4}, 0},
      {"past one pitch the first row leaves", 10, {-30, -80}, {1, 2, 3, 4, 5}, 1},
      {"one long move", 10, {-250}, {2, 3, 4, 5, 6}, 2},
      {"back again brings the earlier rows back", 10, {-250, 150}, {0, 1, 2, 3, 4}, 0},
      {"at the start nothing comes in before", 10, {60}, {0, 1, 2, 3}, 0},
      {"at the end nothing comes in after", 6, {-150, -60, -40}, {2, 3, 4, 5}, 2},
      {"a short list never recycles", 3, {-150}, {0, 1, 2}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DragTrack t = fiveRows(c.length);
    for (double d : c.drags) t.moveBy(d);
    EXPECT_EQ(shownElements(t), c.shown);
    EXPECT_EQ(t.pageIndex(), c.pageIndex);
    // Rows in view stay one pitch apart.
    auto p = shownPositions(t);
    for (size_t i = 1; i < p.size(); ++i) EXPECT_DOUBLE_EQ(p[i] - p[i - 1], 100);
    EXPECT_EQ(t.showList().size() + t.hideList().size(), 5u);
  }
}

TEST(DragTrack, SettlingLinesTheRowsUpByTheDragDirection) {
  // The sign of the drag picks the neighbour to line up with. After -250 elements 2 and 3 lie at
  // -50 and 50, and moving on in the same direction brings 3 to the front. After +30 from row 2,
  // element 1 lies at -70 and is pulled in to 0.
  struct Case {
    const char* name;
    int length;
    int startRow;  // page-button steps before the drag
    double drag;
    std::vector<int> shown;
    int pageIndex;
  };
  const Case cases[] = {
      {"any drag towards later elements advances one row", 10, 0, -30, {1, 2, 3, 4}, 1},
      {"towards earlier elements goes back one row", 10, 2, 30, {1, 2, 3, 4}, 1},
      {"overscroll at the start springs back", 10, 0, 60, {0, 1, 2, 3}, 0},
      {"overscroll at the end springs back", 6, 2, -60, {2, 3, 4, 5}, 2},
      {"a list shorter than the view springs back", 4, 0, -60, {0, 1, 2, 3}, 0},
      {"a long drag keeps what it reached", 10, 0, -250, {3, 4, 5, 6}, 3},
      {"a release without movement stays", 10, 1, 0, {1, 2, 3, 4}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DragTrack t = fiveRows(c.length);
    for (int i = 0; i < c.startRow; ++i) t.step(1);
    t.moveBy(c.drag);
    auto moves = t.settle(c.drag);
    EXPECT_EQ(shownElements(t), c.shown);
    EXPECT_EQ(t.pageIndex(), c.pageIndex);
    EXPECT_EQ(shownPositions(t), (std::vector<double>{0, 100, 200, 300}));
    // A hidden row must rest at least one pitch before the first position or at 400 and beyond,
    // otherwise it would overlap the view.
    for (int r : t.hideList()) EXPECT_TRUE(t.pos(r) <= -100 || t.pos(r) >= 400) << "row " << r << " in view";
    EXPECT_FALSE(moves.empty());
  }
}

TEST(DragTrack, PageButtonsMoveByOneRowWithTweens) {
  DragTrack t = fiveRows(6);
  // The track holds the final state as soon as step returns. The returned moves only describe the
  // slide from the old positions to the new ones.
  auto down = t.step(1);
  EXPECT_EQ(t.pageIndex(), 1);
  EXPECT_EQ(shownElements(t), (std::vector<int>{1, 2, 3, 4}));
  // All five rows take part: the one with element 0 slides from 0 to -100 while the spare comes in
  // from 400 to 300.
  ASSERT_EQ(down.size(), 5u);
  for (const auto& m : down) EXPECT_DOUBLE_EQ(m.to - m.from, -100);  // all slide one pitch up
  EXPECT_EQ(t.step(1).size(), 5u);
  EXPECT_TRUE(t.step(1).empty()) << "the last element is already in the last row";
  EXPECT_EQ(t.pageIndex(), 2);
  EXPECT_EQ(t.pageDisplay(), (DragTrack::PageDisplay{2, 2, true, false}));

  auto up = t.step(-1);
  EXPECT_EQ(shownElements(t), (std::vector<int>{1, 2, 3, 4}));
  for (const auto& m : up) EXPECT_DOUBLE_EQ(m.to - m.from, 100);
  t.step(-1);
  EXPECT_TRUE(t.step(-1).empty());
  EXPECT_EQ(t.pageIndex(), 0);
  EXPECT_EQ(shownPositions(t), (std::vector<double>{0, 100, 200, 300}));
}

TEST(DragTrack, PageDisplay) {
  struct Case {
    int length;
    int steps;
    DragTrack::PageDisplay page;
  };
  // With 10 elements, five steps put element 5 first, which is on page 5 / 4 + 1 = 2. One more
  // step shows element 9, and the display jumps to page 3, although 6 / 4 + 1 is still 2.
  const Case cases[] = {
      {10, 0, {1, 3, false, true}}, {10, 5, {2, 3, true, true}},
      {10, 6, {3, 3, true, false}},  // the last element sits exactly in the last row
      {9, 4, {2, 3, true, true}},   {1, 0, {1, 1, false, false}},
  };
  for (const auto& c : cases) {
    DragTrack t = fiveRows(c.length);
    for (int i = 0; i < c.steps; ++i) t.step(1);
    EXPECT_EQ(t.pageDisplay(), c.page) << c.length << " elements, " << c.steps << " steps";
  }
}

TEST(DragTrack, FlickRules) {
  struct Case {
    double drag;
    int ms;
    bool flick;
  };
  // A flick needs both distance and speed: 50 in 200 ms still counts, 49.9 is too short even in 10
  // ms, and 60 in 250 ms is too slow.
  const Case cases[] = {{40, 100, false}, {-40, 100, false}, {60, 150, true},  {-60, 150, true},
                        {60, 250, false}, {50, 200, true},   {49.9, 10, false}};
  for (const auto& c : cases) EXPECT_EQ(DragTrack::isFlick(c.drag, c.ms), c.flick) << c.drag << " in " << c.ms;
  // 1 + 50 * 60 / 100 = 31 steps for a pitch of 100. The direction of the drag does not change the
  // number.
  EXPECT_EQ(DragTrack::flickTicks(60, 100), 31);
  EXPECT_EQ(DragTrack::flickTicks(-60, 100), 31);

  // atEnd asks about the end the drag is heading for. A positive drag heads for the start, where
  // the list is after reset. Six steps bring element 9 into the last row, so then the negative
  // direction is exhausted.
  DragTrack t = fiveRows(10);
  EXPECT_TRUE(t.atEnd(60));
  EXPECT_FALSE(t.atEnd(-60));
  for (int i = 0; i < 6; ++i) t.step(1);
  EXPECT_FALSE(t.atEnd(60));
  EXPECT_TRUE(t.atEnd(-60));
}

// A single position has no neighbour from which a pitch could be measured.
TEST(DragTrack, NeedsTwoRows) { EXPECT_THROW(DragTrack({0}), std::invalid_argument); }

}  // namespace
