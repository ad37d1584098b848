/*
 * Keeps the arithmetic of a recycled row list, without touching any view. Row numbers move between
 * show_, ordered from first to last in view, and hide_, a stack of free rows; pos_ and elem_ hold
 * each row's position and element. moveBy() shifts the shown rows and recycles them, settle()
 * lines them up after a drag, and step() moves by whole rows. The last two return the slides to
 * animate, with pos_ already at the targets.
 */
#include "kx/util/DragTrack.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace {
int ceilDiv(int a, int b) { return a <= 0 ? 0 : (a + b - 1) / b; }
}  // namespace

DragTrack::DragTrack(std::vector<double> positions) : pos_(std::move(positions)) {
  if (pos_.size() < 2) throw std::invalid_argument("a drag list needs at least two rows");
  first_ = pos_[0];
  // Taken before the last position is overwritten, because with two rows the spare's own place
  // supplies the pitch. Positions 0, 50, 100 and 150 give a pitch of 50 and park the spare at -50.
  pitch_ = pos_[1] - pos_[0];
  elem_.assign(pos_.size(), -1);
  for (int r = 0; r < showCount(); ++r) show_.push_back(r);
  hide_.push_back(rows() - 1);
  pos_.back() = first_ - pitch_;
}

int DragTrack::takeHidden() {
  int r = hide_.back();
  hide_.pop_back();
  return r;
}

void DragTrack::hideRow(int row) { hide_.push_back(row); }

// A list shorter than the view shows one row per element: with length 2, the remaining rows are
// parked before the first slot with element -1.
void DragTrack::reset(int length) {
  pageIndex_ = 0;
  length_ = std::max(0, length);
  while (static_cast<int>(show_.size()) < std::min(showCount(), length_) && !hide_.empty())
    show_.push_back(takeHidden());
  while (static_cast<int>(show_.size()) > length_) {
    hideRow(show_.back());
    show_.pop_back();
  }
  for (size_t i = 0; i < show_.size(); ++i) {
    pos_[show_[i]] = first_ + static_cast<double>(i) * pitch_;
    elem_[show_[i]] = static_cast<int>(i);
  }
  for (int r : hide_) {
    pos_[r] = first_ - pitch_;
    elem_[r] = -1;
  }
}

void DragTrack::moveBy(double delta) {
  for (int r : show_) pos_[r] += delta;
  recycle();
}

// Rows that have left are hidden first, so the later loops can reuse them. With slots 0, 50 and
// 100, one spare and ten elements, a move of -10 puts the spare at 140 with element 3. A further
// -45 takes the front row to -55: it is hidden, pageIndex_ becomes 1, and the row returns at 145
// with element 4.
void DragTrack::recycle() {
  if (show_.empty()) return;
  const double startBound = first_ - pitch_;
  const double endBound = lastPos() + pitch_;
  // One row always stays in view, so that a very long move still has a row to line up on.
  while (show_.size() > 1 && pos_[show_.front()] <= startBound && pageIndex_ + showCount() < length_) {
    hideRow(show_.front());
    show_.pop_front();
    ++pageIndex_;
  }
  while (show_.size() > 1 && pageIndex_ > 0 && pos_[show_.back()] >= endBound) {
    hideRow(show_.back());
    show_.pop_back();
  }
  while (!hide_.empty() && pageIndex_ > 0 && pos_[show_.front()] >= first_) {
    --pageIndex_;
    int r = takeHidden();
    elem_[r] = pageIndex_;
    pos_[r] = pos_[show_.front()] - pitch_;
    show_.push_front(r);
  }
  while (!hide_.empty() && pos_[show_.back()] <= lastPos() && pageIndex_ + static_cast<int>(show_.size()) < length_) {
    int r = takeHidden();
    elem_[r] = pageIndex_ + static_cast<int>(show_.size());
    pos_[r] = pos_[show_.back()] + pitch_;
    show_.push_back(r);
  }
}

// The drag's sign decides which partly visible row gives way, however short the drag was. Rows at
// -10, 40, 90 and 140 after a drag of -10 end at -50, 0, 50 and 100, and pageIndex_ rises by one.
// Zero is handled like a backward drag.
std::vector<DragTrack::Move> DragTrack::settle(double lastDrag) {
  std::vector<Move> moves;
  auto moveTo = [&](int r, double to) {
    moves.push_back({r, pos_[r], to});
    pos_[r] = to;
  };
  const int count = showCount();
  if (lastDrag < 0) {
    if (static_cast<int>(show_.size()) > count && pos_[show_.front()] < first_) {
      int r = show_.front();
      show_.pop_front();
      hideRow(r);
      moveTo(r, first_ - pitch_);
      ++pageIndex_;
    }
    for (size_t i = 0; i < show_.size(); ++i) moveTo(show_[i], first_ + static_cast<double>(i) * pitch_);
    while (static_cast<int>(show_.size()) > count) {
      hideRow(show_.back());
      show_.pop_back();
    }
  } else {
    if (static_cast<int>(show_.size()) > count && pos_[show_.back()] > lastPos()) {
      int r = show_.back();
      show_.pop_back();
      hideRow(r);
      moveTo(r, lastPos() + pitch_);
    }
    while (static_cast<int>(show_.size()) > count) {
      int r = show_.front();
      show_.pop_front();
      hideRow(r);
      moveTo(r, first_ - pitch_);
      ++pageIndex_;
    }
    for (size_t i = 0; i < show_.size(); ++i) moveTo(show_[i], first_ + static_cast<double>(i) * pitch_);
  }
  return moves;
}

std::vector<DragTrack::Move> DragTrack::step(int delta) {
  if (show_.empty()) return {};
  const int target = std::clamp(pageIndex_ + delta, 0, std::max(0, length_ - showCount()));
  const bool back = target < pageIndex_;
  const int shown = static_cast<int>(show_.size());
  // A step needs one hidden row for each row it brings in, so a larger request is cut to the
  // number available.
  int k = std::min(std::abs(target - pageIndex_), static_cast<int>(hide_.size()));
  if (!back) k = std::min(k, length_ - (pageIndex_ + shown));
  if (k <= 0) return {};
  std::deque<int> order = show_;
  const double front = pos_[show_.front()];
  const double last = pos_[show_.back()];
  for (int j = 1; j <= k; ++j) {
    int r = takeHidden();
    if (back) {
      elem_[r] = pageIndex_ - j;
      pos_[r] = front - j * pitch_;
      order.push_front(r);
    } else {
      elem_[r] = pageIndex_ + shown + j - 1;
      pos_[r] = last + j * pitch_;
      order.push_back(r);
    }
  }
  pageIndex_ += back ? -k : k;
  // Every row tweens by k pitches onto its slot; the k rows pushed out at the far end leave.
  const int offset = back ? 0 : k;
  std::vector<Move> moves;
  show_.clear();
  for (int i = 0; i < static_cast<int>(order.size()); ++i) {
    int r = order[i];
    // Forward by one, the four rows in order go to slots -1, 0, 1 and 2 and the first leaves;
    // backward they go to 0, 1, 2 and 3 and the last leaves.
    double to = first_ + (i - offset) * pitch_;
    moves.push_back({r, pos_[r], to});
    pos_[r] = to;
    bool leaves = back ? i >= static_cast<int>(order.size()) - k : i < k;
    if (leaves)
      hideRow(r);
    else
      show_.push_back(r);
  }
  return moves;
}

bool DragTrack::atEnd(double drag) const {
  if (drag > 0) return pageIndex_ <= 0;
  if (drag < 0) return pageIndex_ + showCount() >= length_;
  return true;
}

// Seven elements at three per page make 3 pages. At index 4 the division gives page 2, but the
// list's end is in view, so page 3 is shown. An empty list gives 0 of 0.
DragTrack::PageDisplay DragTrack::pageDisplay() const {
  const int count = showCount();
  int page = ceilDiv(pageIndex_ + 1, count);
  int pages = ceilDiv(length_, count);
  if (page > pages || pageIndex_ + count == length_) page = pages;
  return {page, pages, pageIndex_ > 0, pageIndex_ + count < length_};
}

bool DragTrack::isFlick(double drag, std::int64_t ms) { return std::abs(drag) >= 50 && ms <= 200; }

// A zero pitch gives one tick and avoids dividing by zero.
int DragTrack::flickTicks(double drag, double pitch) {
  return pitch == 0 ? 1 : static_cast<int>(1 + 50 * std::abs(drag) / std::abs(pitch));
}
