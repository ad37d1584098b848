#pragma once
// The arithmetic of a drag list, kept apart from the display so that it can be tested alone:
// where each row sits along the list's axis, which element it shows, which rows are in view,
// and how dragging, flicking, settling and the page buttons move them. DragPageUtil applies
// the result to the row views.

#include <cstdint>
#include <deque>
#include <vector>

class DragTrack {
 public:
  // A row going from one axis position to another; the view runs it as a tween.
  struct Move {
    int row;
    double from;
    double to;
    bool operator==(const Move&) const = default;
  };
  struct PageDisplay {
    int page;
    int pages;
    bool up;    // the up button is shown
    bool down;  // the down button is shown
    bool operator==(const PageDisplay&) const = default;
  };

  // The rows' positions along the axis, in package order; at least two. Every row but the last
  // is in view; the last is the spare.
  explicit DragTrack(std::vector<double> positions);

  int rows() const { return static_cast<int>(pos_.size()); }
  int showCount() const { return rows() - 1; }
  double pitch() const { return pitch_; }
  double firstPos() const { return first_; }
  double lastPos() const { return first_ + (showCount() - 1) * pitch_; }
  double pos(int row) const { return pos_[row]; }
  // The element a row shows, -1 for none.
  int element(int row) const { return elem_[row]; }
  const std::deque<int>& showList() const { return show_; }
  const std::vector<int>& hideList() const { return hide_; }
  int pageIndex() const { return pageIndex_; }
  int length() const { return length_; }

  // Lays the first elements of a list of `length` out from the first position.
  void reset(int length);
  // Moves every row in view by `delta` along the axis, then recycles.
  void moveBy(double delta);
  // Lines the rows up again after a drag; `lastDrag` < 0 means it went towards later elements.
  std::vector<Move> settle(double lastDrag);
  // A page button: `delta` rows back (< 0) or forward (> 0). Empty when nothing moves.
  std::vector<Move> step(int delta);
  // Whether a flick in the direction of `drag` has nothing more to bring in.
  bool atEnd(double drag) const;
  PageDisplay pageDisplay() const;

  // A release is a flick when the drag went at least 50 pixels within 200 ms.
  static bool isFlick(double drag, std::int64_t ms);
  // The flick's number of half-pitch steps.
  static int flickTicks(double drag, double pitch);

 private:
  void recycle();
  int takeHidden();
  void hideRow(int row);

  std::vector<double> pos_;
  std::vector<int> elem_;
  std::deque<int> show_;
  std::vector<int> hide_;
  double first_ = 0;
  double pitch_ = 0;
  int pageIndex_ = -1;
  int length_ = 0;
};
