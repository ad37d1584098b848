#pragma once
// Pages a list by whole pages: an up and a down button, a page text such as "2/5", and the
// rows that show one page of the data. A screen makes a new one each time it fills the list.

#include <memory>
#include <vector>

#include "kx/util/DataList.h"

class KXMediator;
class UIButton;
class UIText;

class PageUtil {
 public:
  // Labels the buttons, makes them page, and shows the first page at once.
  PageUtil(std::shared_ptr<UIButton> btnUp, std::shared_ptr<UIButton> btnDown, std::shared_ptr<UIText> txtPage,
           std::vector<std::shared_ptr<KXMediator>> items, DataList dataList);
  template <class Rows>
  PageUtil(std::shared_ptr<UIButton> btnUp, std::shared_ptr<UIButton> btnDown, std::shared_ptr<UIText> txtPage,
           const Rows& rows, DataList dataList)
      : PageUtil(std::move(btnUp), std::move(btnDown), std::move(txtPage),
                 std::vector<std::shared_ptr<KXMediator>>(rows.begin(), rows.end()), std::move(dataList)) {}

  int pageIndex() const { return state_->pageIndex; }

  // Where a page step lands: the index of the first row's element, the page text's two
  // numbers, and which buttons are enabled.
  struct Page {
    int pageIndex;
    int page;
    int pages;
    bool up;
    bool down;
    bool operator==(const Page&) const = default;
  };
  // `direction` > 0 for the down button; anything else steps up (also the first showing).
  static Page step(int pageIndex, int rows, int length, int direction);

 private:
  struct State {
    std::shared_ptr<UIButton> btnUp, btnDown;
    std::shared_ptr<UIText> txtPage;
    std::vector<std::shared_ptr<KXMediator>> items;
    DataList dataList;
    int pageIndex = 0;
    void show(int direction);
  };
  // The buttons keep only a weak handle, so a pager dropped by its screen is never called.
  std::shared_ptr<State> state_;
};
