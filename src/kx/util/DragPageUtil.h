#pragma once
// Scrolls a fixed set of rows over a longer list by dragging, flicking and the page buttons.
// Rows leaving the visible area are recycled to show the next elements; the last row of the
// package is a spare kept out of sight, so a list needs only the rows that fit plus one.

#include <memory>
#include <vector>

#include "kx/util/DataList.h"
#include "kx/util/DragTrack.h"

class KXMediator;
namespace rt {
class Sprite;
}

class DragPageUtil {
 public:
  // `owner`'s members btnUp, btnDown and txtPage are used when it has them. At least two rows.
  DragPageUtil(KXMediator& owner, std::vector<std::shared_ptr<KXMediator>> items, int pageCount = 1);
  template <class Rows>
  DragPageUtil(KXMediator& owner, const Rows& rows, int pageCount = 1)
      : DragPageUtil(owner, std::vector<std::shared_ptr<KXMediator>>(rows.begin(), rows.end()), pageCount) {}
  ~DragPageUtil();
  DragPageUtil(const DragPageUtil&) = delete;
  DragPageUtil& operator=(const DragPageUtil&) = delete;

  // Shows the data from its start.
  void update(DataList dataList);
  bool visible() const;
  void setVisible(bool v);
  // The first row in view, or null.
  std::shared_ptr<KXMediator> getFirst() const;
  int pageIndex() const;
  int pageCount() const;
  void setPageCount(int n);
  // False freezes the list: no dragging and no page buttons.
  bool enbale() const;
  void setEnbale(bool v);
  // Lists of one owner share its page buttons and page text. A new list serves them; one that
  // stops serving them leaves their presses and their state to the list that serves them next,
  // which takes them back and shows its own page.
  bool servesButtons() const;
  void serveButtons(bool on);

  const std::shared_ptr<rt::Sprite>& layer() const;
  const DragTrack& track() const;

 private:
  struct Impl;
  // Listeners on the stage and the buttons hold a weak handle to this.
  std::shared_ptr<Impl> impl_;
};
