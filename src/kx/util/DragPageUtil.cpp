/*
 * Shows a long list through a few row views that follow the pointer, a flick timer or the page
 * buttons. DragTrack does the arithmetic of which row stands where and shows which element; the
 * code here copies its answers to the views through syncPlaces() and syncData(). A press leads to
 * moveBy() while dragging, then to settle() directly or after a flick, and a button press leads to
 * step(). The track holds the final positions as soon as a settle or step is computed, and the
 * tweens merely bring the views there, so running tweens can be cut short at any time.
 */
#include "kx/util/DragPageUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "kx/base/ui/BindPath.h"
#include "kx/base/ui/KXMediator.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"
#include "kx/util/TweenUtil.h"
#include "runtime/core/EventLoop.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/kit/Tweens.h"

namespace {
constexpr double kClickSlop = 30;  // beyond this a drag stops rows taking the press
constexpr std::int64_t kSettleMs = 150;
}  // namespace

// weak_from_this() works here because the constructor of DragPageUtil creates this object with
// make_shared before it calls takeButtons() or attachStage().
struct DragPageUtil::Impl : std::enable_shared_from_this<Impl> {
  std::vector<std::shared_ptr<KXMediator>> rows;
  std::vector<int> shownElement;  // what each row was last given, -2 for never
  std::unique_ptr<DragTrack> track;
  bool horizontal = false;
  std::shared_ptr<rt::Sprite> layer;
  std::shared_ptr<rt::Shape> mask;
  // Buttons, or plain clips that only show that more lies before or after.
  std::shared_ptr<KXMediator> btnUp, btnDown;
  std::shared_ptr<UIText> txtPage;
  DataList data;
  // The number of rows a button press asks for. DragTrack::step() caps it at the rows that are
  // hidden, so with a single spare a press moves the list by one row.
  int pageCount = 1;
  // Tested when a press or a button click begins; a drag already under way runs to its release.
  bool enbale = true;
  bool serving = true;

  bool dragging = false;
  // Stage coordinates along the scroll axis. lastDrag is the signed distance from press to
  // release, and its sign tells the track which way to settle.
  double start = 0, last = 0, lastDrag = 0;
  std::int64_t downAt = 0;
  rt::TimerId flick = 0;
  std::vector<rt::TweenId> tweens;

  std::weak_ptr<rt::DisplayObject> stage;  // the stage may go first at the end of a run
  rt::ListenerId moveId = 0, upId = 0, stageId = 0;

  double along(const rt::MouseEvent& e) const { return horizontal ? e.stageX() : e.stageY(); }

  rt::DisplayObjectPtr viewOf(int r) const { return rows[r] ? rows[r]->content() : nullptr; }
  double viewPos(int r) const {
    auto v = viewOf(r);
    return v ? (horizontal ? v->x() : v->y()) : 0;
  }
  void place(int r, double p) const {
    if (auto v = viewOf(r)) horizontal ? v->setX(p) : v->setY(p);
  }

  // Turned off during a drag or a button step so that rows do not take the press as a click. The
  // buttons are skipped while another list serves them, since their state then belongs to that
  // list.
  void setInput(bool on) {
    if (layer) {
      layer->setMouseEnabled(on);
      layer->setMouseChildren(on);
    }
    if (!serving) return;
    for (auto* b : {&btnUp, &btnDown})
      if (*b)
        if (auto io = (*b)->interactiveObject()) io->setMouseEnabled(on);
  }

  // Gives each row the element the track assigns it when that changed.
  void syncData(bool force) {
    // A row is refilled when its element changes or when forced. A row that has just been hidden
    // keeps its element in the track, so it still shows its content while it slides out.
    for (int r = 0; r < track->rows(); ++r) {
      int e = track->element(r);
      if (!force && shownElement[r] == e) continue;
      shownElement[r] = e;
      if (rows[r]) rows[r]->setData(e < 0 ? rt::Any() : data.at(static_cast<std::size_t>(e)));
    }
  }
  void syncPlaces() {
    for (int r = 0; r < track->rows(); ++r) place(r, track->pos(r));
  }

  void stopFlick() {
    if (flick) TweenUtil::loop().cancel(flick);
    flick = 0;
  }
  // Ends running row tweens at their targets, where the track already has them.
  void finishTweens() {
    // The tweens must be cancelled before the views are placed, or they would move the views
    // again.
    for (auto id : tweens) TweenUtil::tweens().cancel(id);
    tweens.clear();
    syncPlaces();
  }

  // Rows get their new data before they slide, so an entering row already shows the right element.
  // With no moves there is no tween whose completion could turn input back on, so that happens at
  // once.
  void run(const std::vector<DragTrack::Move>& moves) {
    syncData(false);
    if (moves.empty()) {
      setInput(true);
      return;
    }
    std::weak_ptr<Impl> weak = weak_from_this();
    for (const auto& m : moves) {
      // The track already holds m.to, so the view is put back at the starting point of its slide.
      place(m.row, m.from);
      auto view = viewOf(m.row);
      if (!view) continue;
      const bool h = horizontal;
      // The tween's functions hold this bare pointer, which is why the destructor cancels the
      // tweens.
      rt::DisplayObject* v = view.get();
      tweens.push_back(TweenUtil::tweens().start(
          {.target = v,
           .durationMs = kSettleMs,
           .props = {{[v, h] { return h ? v->x() : v->y(); }, [v, h](double p) { h ? v->setX(p) : v->setY(p); }, m.to}},
           .onComplete = [weak] {
             if (auto s = weak.lock()) s->setInput(true);
           }}));
    }
  }

  void settle() {
    run(track->settle(lastDrag));
    pageDisplay();
  }

  void pageDisplay() {
    if (!serving) return;
    auto p = track->pageDisplay();
    if (txtPage) txtPage->setText(std::to_string(p.page) + "/" + std::to_string(p.pages));
    if (btnUp) btnUp->setVisible(p.up);
    if (btnDown) btnDown->setVisible(p.down);
  }

  // A drag that stayed within the slop settles with input still on, so a press can arrive while
  // rows are sliding; they are put in place first.
  void onDown(const rt::MouseEvent& e) {
    if (!enbale) return;
    stopFlick();
    finishTweens();
    dragging = true;
    start = last = along(e);
    downAt = TweenUtil::loop().now();
  }

  void onMove(const rt::MouseEvent& e) {
    if (!dragging) return;
    double a = along(e);
    // Measured from the press, not from the last move. Moving back within the slop does not turn
    // input on again; the end of the settling does.
    if (std::abs(a - start) > kClickSlop) setInput(false);
    double delta = a - last;
    last = a;
    if (delta == 0) return;
    track->moveBy(delta);
    syncPlaces();
    syncData(false);
    pageDisplay();
  }

  // A slow or short drag settles at once. A flick keeps moving by half a pitch per tick until the
  // ticks run out or the track reaches its end: a drag of 60 with a pitch of 50 gives 61 ticks of
  // 25, so at most 1525 pixels or about 30 rows.
  void onUp(const rt::MouseEvent& e) {
    if (!dragging) return;
    dragging = false;
    lastDrag = along(e) - start;
    if (!DragTrack::isFlick(lastDrag, TweenUtil::loop().now() - downAt)) {
      settle();
      return;
    }
    int ticks = DragTrack::flickTicks(lastDrag, track->pitch());
    const double step = (lastDrag > 0 ? 0.5 : -0.5) * std::abs(track->pitch());
    std::weak_ptr<Impl> weak = weak_from_this();
    flick = TweenUtil::loop().setInterval(1, [weak, ticks, step]() mutable {
      auto s = weak.lock();
      if (!s) return;
      if (ticks <= 0 || s->track->atEnd(s->lastDrag)) {
        s->stopFlick();
        s->settle();
        return;
      }
      --ticks;
      s->track->moveBy(step);
      s->syncPlaces();
      s->syncData(false);
      s->pageDisplay();
    });
  }

  void buttonStep(int direction) {
    if (!enbale) return;
    auto moves = track->step(direction * pageCount);
    if (moves.empty()) return;
    stopFlick();
    // This places the views at the targets step() has just set; run() then returns each moving row
    // to its start before the tween begins.
    finishTweens();
    setInput(false);
    run(moves);
    pageDisplay();
  }

  // Assigning rhand replaces the handler of the list that held the buttons before, so the last
  // caller receives the presses. Unless both are real buttons, neither is taken.
  void takeButtons() {
    auto up = std::dynamic_pointer_cast<UIButton>(btnUp);
    auto down = std::dynamic_pointer_cast<UIButton>(btnDown);
    if (!up || !down) return;
    std::weak_ptr<Impl> weak = weak_from_this();
    up->rhand = [weak](UIButton&) {
      if (auto s = weak.lock()) s->buttonStep(-1);
    };
    down->rhand = [weak](UIButton&) {
      if (auto s = weak.lock()) s->buttonStep(1);
    };
  }

  void attachStage(rt::Stage* s) {
    // A layer that is added to the stage again must not register a second pair of listeners.
    if (!s || !stage.expired()) return;
    stage = s->weak_from_this();
    std::weak_ptr<Impl> weak = weak_from_this();
    // Moves and releases are heard on the stage, so a drag goes on when the pointer leaves the
    // list or setInput() has disabled the layer.
    moveId = s->addEventListener(rt::MouseEvent::MOUSE_MOVE, [weak](rt::Event& e) {
      if (auto self = weak.lock()) self->onMove(static_cast<rt::MouseEvent&>(e));
    });
    upId = s->addEventListener(rt::MouseEvent::MOUSE_UP, [weak](rt::Event& e) {
      if (auto self = weak.lock()) self->onUp(static_cast<rt::MouseEvent&>(e));
    });
  }
};

DragPageUtil::DragPageUtil(KXMediator& owner, std::vector<std::shared_ptr<KXMediator>> items, int pageCount)
    : impl_(std::make_shared<Impl>()) {
  Impl& d = *impl_;
  d.rows = std::move(items);
  while (d.rows.size() < 2) d.rows.push_back(nullptr);  // a list needs two rows; a missing one stays empty
  d.pageCount = std::max(1, pageCount);
  d.btnUp = findByPath(owner, "btnUp");
  d.btnDown = findByPath(owner, "btnDown");
  d.txtPage = std::dynamic_pointer_cast<UIText>(findByPath(owner, "txtPage"));
  std::weak_ptr<Impl> weak = impl_;
  auto up = std::dynamic_pointer_cast<UIButton>(d.btnUp);
  auto down = std::dynamic_pointer_cast<UIButton>(d.btnDown);
  if (up && down) {
    up->setText("@ui.btn_page_up");
    down->setText("@ui.btn_page_down");
    d.takeButtons();
  }

  // Geometry from the rows as the package placed them.
  auto first = d.rows[0] ? d.rows[0]->content() : nullptr;
  auto second = d.rows[1] ? d.rows[1]->content() : nullptr;
  std::vector<double> positions;
  d.horizontal = first && second && second->x() > first->x();
  // The layer's origin lies 2 pixels before the first row, and positions are relative to it. Rows
  // at x 100 and 150 give a corner of 98, positions 2 and 52, and a pitch of 50.
  double cornerX = first ? first->x() - 2 : 0;
  double cornerY = first ? first->y() - 2 : 0;
  for (size_t i = 0; i < d.rows.size(); ++i) {
    auto v = d.rows[i] ? d.rows[i]->content() : nullptr;
    positions.push_back(v ? (d.horizontal ? v->x() - cornerX : v->y() - cornerY) : 0);
  }
  // Built before the early return below, because update() and pageIndex() use the track even when
  // there is no layer.
  d.track = std::make_unique<DragTrack>(positions);
  d.shownElement.assign(static_cast<size_t>(d.track->rows()), -2);
  if (!first || !first->parent()) return;

  auto* parent = first->parent();
  // The last row is the spare, so the one before it marks the end of the visible area.
  auto lastShown = d.rows[d.rows.size() - 2]->content();
  double right = lastShown ? lastShown->x() + lastShown->width() : first->x() + first->width();
  double bottom = lastShown ? lastShown->y() + lastShown->height() : first->y() + first->height();
  d.layer = std::make_shared<rt::Sprite>();
  d.layer->setX(cornerX);
  d.layer->setY(cornerY);
  d.mask = std::make_shared<rt::Shape>();
  d.mask->graphics().beginFill(0xFFFFFF);
  d.mask->graphics().drawRect(0, 0, right + 5 - cornerX, bottom + 5 - cornerY);
  d.mask->graphics().endFill();
  d.mask->setX(cornerX);
  d.mask->setY(cornerY);
  // The layer takes the first row's depth, which must be read while that row is still a child of
  // the parent.
  parent->addChildAt(d.layer, parent->getChildIndex(first.get()));
  parent->addChild(d.mask);
  d.layer->setMask(d.mask);
  for (auto& row : d.rows) {
    auto v = row ? row->content() : nullptr;
    if (!v) continue;
    v->setX(v->x() - cornerX);
    v->setY(v->y() - cornerY);
    d.layer->addChild(v);
  }
  d.syncPlaces();  // the spare goes out of sight

  d.layer->addEventListener(rt::MouseEvent::MOUSE_DOWN, [weak](rt::Event& e) {
    if (auto s = weak.lock()) s->onDown(static_cast<rt::MouseEvent&>(e));
  });
  if (d.layer->stage()) {
    d.attachStage(d.layer->stage());
  } else {
    d.stageId = d.layer->addEventListener(rt::Event::ADDED_TO_STAGE, [weak](rt::Event&) {
      if (auto s = weak.lock()) s->attachStage(s->layer->stage());
    });
  }
}

DragPageUtil::~DragPageUtil() {
  impl_->stopFlick();
  for (auto id : impl_->tweens) TweenUtil::tweens().cancel(id);
  // The stage is held weakly, so the listeners are removed if it still exists and nothing is done
  // if it went first.
  if (auto stage = impl_->stage.lock()) {
    stage->removeEventListener(rt::MouseEvent::MOUSE_MOVE, impl_->moveId);
    stage->removeEventListener(rt::MouseEvent::MOUSE_UP, impl_->upId);
  }
}

void DragPageUtil::update(DataList dataList) {
  Impl& d = *impl_;
  d.data = std::move(dataList);
  d.stopFlick();
  // The tweens are dropped without placing the rows, since reset() gives them new positions.
  for (auto id : d.tweens) TweenUtil::tweens().cancel(id);
  d.tweens.clear();
  d.dragging = false;
  d.setInput(true);
  d.track->reset(d.data.length());
  d.syncPlaces();
  // Forced, because the same element number may now stand for a different record.
  d.syncData(true);
  d.pageDisplay();
}

bool DragPageUtil::visible() const { return impl_->layer && impl_->layer->visible(); }

void DragPageUtil::setVisible(bool v) {
  if (impl_->layer) impl_->layer->setVisible(v);
}

std::shared_ptr<KXMediator> DragPageUtil::getFirst() const {
  const auto& shown = impl_->track->showList();
  return shown.empty() ? nullptr : impl_->rows[static_cast<size_t>(shown.front())];
}

int DragPageUtil::pageIndex() const { return impl_->track->pageIndex(); }
int DragPageUtil::pageCount() const { return impl_->pageCount; }
void DragPageUtil::setPageCount(int n) { impl_->pageCount = std::max(1, n); }
bool DragPageUtil::enbale() const { return impl_->enbale; }
bool DragPageUtil::servesButtons() const { return impl_->serving; }

void DragPageUtil::serveButtons(bool on) {
  Impl& d = *impl_;
  // Must be set first: setInput() skips the buttons and pageDisplay() does nothing while the list
  // is not serving.
  d.serving = on;
  if (!on) return;
  d.takeButtons();
  d.setInput(!d.layer || d.layer->mouseEnabled());  // the buttons follow the list's own state
  d.pageDisplay();
}
void DragPageUtil::setEnbale(bool v) { impl_->enbale = v; }
const std::shared_ptr<rt::Sprite>& DragPageUtil::layer() const { return impl_->layer; }
const DragTrack& DragPageUtil::track() const { return *impl_->track; }
