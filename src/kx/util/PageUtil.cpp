/*
 * Pages a list through state shared with the button handlers. The constructor moves the widgets
 * into that state, hooks up the buttons and shows the first page; each press then runs
 * State::show(), which gets the new position from step() and refreshes the rows, page text and
 * buttons. step() is pure arithmetic and touches no widget.
 */
#include "kx/util/PageUtil.h"

#include <string>

#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"

namespace {
int ceilDiv(int a, int b) { return a <= 0 ? 0 : (a + b - 1) / b; }
}  // namespace

// With 3 rows and 7 elements, down from index 3 gives 6, page 3 of 3. Another step down gives 9,
// which is pulled back to (7 - 1) / 3 * 3 = 6, the start of the last page.
PageUtil::Page PageUtil::step(int pageIndex, int rows, int length, int direction) {
  // Without rows the page size becomes 1, which keeps the divisions below defined.
  const int n = rows > 0 ? rows : 1;
  pageIndex += direction > 0 ? n : -n;
  if (pageIndex >= length) pageIndex = length > 0 ? (length - 1) / n * n : 0;
  if (pageIndex < 0) pageIndex = 0;
  int pages = ceilDiv(length, n);
  // For an empty list pages is 0, so the minimum makes the text "0/0" and both buttons come out
  // disabled.
  int page = std::min(ceilDiv(pageIndex + 1, n), pages);
  return {pageIndex, page, pages, page > 1, page < pages};
}

PageUtil::PageUtil(std::shared_ptr<UIButton> btnUp, std::shared_ptr<UIButton> btnDown, std::shared_ptr<UIText> txtPage,
                   std::vector<std::shared_ptr<KXMediator>> items, DataList dataList)
    : state_(std::make_shared<State>()) {
  state_->btnUp = std::move(btnUp);
  state_->btnDown = std::move(btnDown);
  state_->txtPage = std::move(txtPage);
  state_->items = std::move(items);
  state_->dataList = std::move(dataList);
  std::weak_ptr<State> weak = state_;
  if (state_->btnUp) {
    state_->btnUp->setText("@ui.btn_page_up");
    state_->btnUp->rhand = [weak](UIButton&) {
      if (auto s = weak.lock()) s->show(-1);
    };
  }
  if (state_->btnDown) {
    state_->btnDown->setText("@ui.btn_page_down");
    state_->btnDown->rhand = [weak](UIButton&) {
      if (auto s = weak.lock()) s->show(1);
    };
  }
  // Direction 0 counts as a step up; from index 0 that goes negative and is clamped back to 0.
  state_->show(0);
}

void PageUtil::State::show(int direction) {
  const int rows = static_cast<int>(items.size());
  Page p = step(pageIndex, rows, dataList.length(), direction);
  pageIndex = p.pageIndex;
  for (int k = 0; k < rows; ++k) {
    const int index = pageIndex + k;
    if (items[k]) items[k]->setData(dataList.at(static_cast<std::size_t>(index)));
  }
  if (txtPage) txtPage->setText(std::to_string(p.page) + "/" + std::to_string(p.pages));
  if (btnUp) btnUp->setEnable(p.up);
  if (btnDown) btnDown->setEnable(p.down);
}
