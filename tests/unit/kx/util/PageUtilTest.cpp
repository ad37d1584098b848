/*
 * Checks paging by whole pages, as opposed to row by row. PageUtil::step is plain arithmetic from
 * the present index, the number of rows, the length of the data and a direction to the page to
 * show. A PageUtil object applies the result to the rows, the two buttons and the page text, on
 * construction and again on each click.
 */
#include <gtest/gtest.h>

#include "kx/util/AppUtil.h"
#include "kx/util/PageUtil.h"
#include "support/ListFixture.h"

namespace {

using namespace kxtest;

TEST(PageUtil, StepTable) {
  struct Case {
    // pageIndex is the index of the first element shown, not a page number. Going down from 0 with
    // 5 rows and 7 elements gives index 5, page 2 of 2. From 5 with 10 elements, index 10 would be
    // past the end, so it stays at 5.
    int pageIndex, rows, length, direction;
    PageUtil::Page want;
  };
  const Case cases[] = {
      {0, 5, 10, 0, {0, 1, 2, false, true}},                                          // first showing
      {0, 5, 10, 1, {5, 2, 2, true, false}},                                          // down
      {5, 5, 10, 1, {5, 2, 2, true, false}},                                          // down at the end stays
      {5, 5, 10, -1, {0, 1, 2, false, true}},                                         // up
      {0, 5, 5, 1, {0, 1, 1, false, false}},                                          // the data shrank to one page
      {0, 5, 7, 1, {5, 2, 2, true, false}},   {0, 5, 0, 0, {0, 0, 0, false, false}},  // empty: 0/0
      {0, 5, 0, 1, {0, 0, 0, false, false}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PageUtil::step(c.pageIndex, c.rows, c.length, c.direction), c.want)
        << c.pageIndex << " of " << c.length << " by " << c.direction;
}

TEST(PageUtil, PagesRowsButtonsAndText) {
  PagerFixture f;
  auto data = std::make_shared<std::vector<int>>(std::vector<int>{0, 1, 2, 3, 4, 5, 6});
  PageUtil pager(f.owner.btnUp, f.owner.btnDown, f.owner.txtPage, f.items(), DataList(data));
  EXPECT_EQ(f.shown(), (std::vector<std::string>{"0", "1", "2", "3", "4"}));
  EXPECT_EQ(f.owner.txtPage->text(), "1/2");
  EXPECT_FALSE(f.owner.btnUp->enable());
  EXPECT_TRUE(f.owner.btnDown->enable());
  EXPECT_FALSE(f.owner.btnUp->filters().empty()) << "a disabled button is greyed";
  EXPECT_EQ(f.owner.btnUp->getText(), "@ui.btn_page_up");  // no language tables here
  EXPECT_EQ(f.owner.btnDown->getText(), "@ui.btn_page_down");

  f.owner.btnDown->testClick();
  EXPECT_EQ(pager.pageIndex(), 5);
  EXPECT_EQ(f.owner.txtPage->text(), "2/2");
  EXPECT_TRUE(f.owner.btnUp->enable());
  EXPECT_FALSE(f.owner.btnDown->enable());

  // The list is held, not copied: a shrunk list pages by its new length.
  data->resize(5);
  f.owner.btnUp->testClick();
  // Up has gone back to index 0. Down would need an element at index 5, which the shrunk list no
  // longer has, so the pager stays on its only page.
  f.owner.btnDown->testClick();
  EXPECT_EQ(pager.pageIndex(), 0);
  EXPECT_EQ(f.owner.txtPage->text(), "1/1");
  EXPECT_FALSE(f.owner.btnUp->enable());
  EXPECT_FALSE(f.owner.btnDown->enable());
}

TEST(PageUtil, SecondPageOfSevenLeavesRowsEmpty) {
  PagerFixture f;
  auto data = std::make_shared<std::vector<int>>(std::vector<int>{10, 11, 12, 13, 14, 15, 16});
  PageUtil pager(f.owner.btnUp, f.owner.btnDown, f.owner.txtPage, f.items(), DataList(data));
  EXPECT_EQ(f.shown(), (std::vector<std::string>{"10", "11", "12", "13", "14"}));
  f.owner.btnDown->testClick();
  // Rows beyond the data are cleared. Otherwise the last three would still show 12, 13 and 14 from
  // the first page.
  EXPECT_EQ(f.shown(), (std::vector<std::string>{"15", "16", "", "", ""}));
  EXPECT_EQ(f.owner.txtPage->text(), "2/2");
}

TEST(PageUtil, ADroppedPagerIsNeverCalled) {
  PagerFixture f;
  { PageUtil pager(f.owner.btnUp, f.owner.btnDown, f.owner.txtPage, f.items(), DataList(numbers(12))); }
  f.owner.btnDown->testClick();  // must not reach the dead pager
  // Dropping the pager leaves the rows as they were. A click that still reached it would have
  // shown 5 here.
  EXPECT_EQ(f.rows[0]->shown, "0");
}

}  // namespace
