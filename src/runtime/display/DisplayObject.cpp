/*
 * Places objects in a tree, measures and hit-tests them, sends events through their ancestors and
 * records what changed. Two upward links serve different walks: matrices and change marks follow
 * owner_, events follow parent_. Placement setters ignore equal values and otherwise end in
 * markChanged, which stamps a new revision up the owner chain and then tells the topmost object.
 * Frame listeners sit in one registry shared by the whole tree and by objects outside it.
 */
#include "runtime/display/DisplayObject.h"

#include <algorithm>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/Stage.h"

namespace rt {

namespace {

// One counter serves all objects, so a later change has a higher number wherever it happens.
std::uint64_t g_revision = 0;

// Objects with enterFrame listeners, on the stage or not, as a Flash-like runtime
// broadcasts the frame to every listener. Slots of removed objects are nulled during a
// broadcast and compacted afterwards.
struct FrameRegistry {
  std::vector<DisplayObject*> objects;
  // A depth rather than a flag, because a frame handler may start another broadcast.
  int broadcasting = 0;
  bool holes = false;
  std::vector<std::pair<int, std::function<void()>>> demandHooks;
  int nextHook = 1;
};
FrameRegistry& frames() {
  static FrameRegistry r;
  return r;
}
void unregisterFrame(DisplayObject* o) {
  auto& r = frames();
  auto it = std::find(r.objects.begin(), r.objects.end(), o);
  if (it == r.objects.end()) return;
  // Erasing now would shift the entries a running broadcast is still indexing, so the slot is only
  // emptied.
  if (r.broadcasting) {
    *it = nullptr;
    r.holes = true;
  } else {
    r.objects.erase(it);
  }
}

// Content of the subtree under a point in local space.
bool subtreeHit(const DisplayObject& o, Point local, bool shapeFlag) {
  if (shapeFlag && !o.visible()) return false;
  for (auto& c : o.renderChildren()) {
    if (c->usedAsMask()) continue;
    if (subtreeHit(*c, c->transformMatrix().inverted().apply(local), shapeFlag)) return true;
  }
  return o.hitContent(local, shapeFlag);
}

// m leads from o's space to the space being measured; each child's own matrix is applied before
// it.
Rect subtreeBounds(const DisplayObject& o, const Matrix& m) {
  Rect r = m.apply(o.contentBounds());
  for (auto& c : o.renderChildren()) r = r.united(subtreeBounds(*c, m * c->transformMatrix()));
  return r;
}

}  // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
  unregisterFrame(this);
  // The mask may outlive this object and holds only a plain pointer back to it.
  if (mask_) mask_->maskedBy_ = nullptr;
}

DisplayObjectPtr DisplayObject::self() { return weak_from_this().lock(); }

void DisplayObject::setX(double v) {
  if (v == x_) return;
  x_ = v;
  invalidatePlacement();
}
void DisplayObject::setY(double v) {
  if (v == y_) return;
  y_ = v;
  invalidatePlacement();
}
void DisplayObject::setScaleX(double v) {
  if (v == scaleX_) return;
  scaleX_ = v;
  invalidatePlacement();
}
void DisplayObject::setScaleY(double v) {
  if (v == scaleY_) return;
  scaleY_ = v;
  invalidatePlacement();
}
void DisplayObject::setRotation(double degrees) {
  if (degrees == rotation_) return;
  rotation_ = degrees;
  invalidatePlacement();
}
void DisplayObject::setAlpha(double v) {
  // Clamping comes before the comparison, so setting 1.5 on an opaque object changes nothing.
  v = std::clamp(v, 0.0, 1.0);
  if (v == alpha_) return;
  alpha_ = v;
  invalidatePlacement();
}
void DisplayObject::setVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  invalidatePlacement();
}

double DisplayObject::width() const { return subtreeBounds(*this, transformMatrix()).width; }
double DisplayObject::height() const { return subtreeBounds(*this, transformMatrix()).height; }

void DisplayObject::setWidth(double w) {
  // Measures the width at a horizontal scale of 1, so the current scale does not count. An
  // unrotated object 50 wide at that scale gets scale 2 when asked for 100; one without width
  // keeps its scale, as there is nothing to divide by.
  double local = subtreeBounds(*this, Matrix::compose(0, 0, 1, scaleY_, rotation_)).width;
  if (local > 0) setScaleX(w / local);
}
void DisplayObject::setHeight(double h) {
  double local = subtreeBounds(*this, Matrix::compose(0, 0, scaleX_, 1, rotation_)).height;
  if (local > 0) setScaleY(h / local);
}

void DisplayObject::setFilters(FilterList filters) {
  filters_ = std::move(filters);
  invalidate();
}

void DisplayObject::setMask(DisplayObjectPtr mask) {
  if (mask.get() == this) return;
  if (mask_) mask_->maskedBy_ = nullptr;
  // A mask serves one object at a time, since it has a single back-pointer; its former user loses
  // it here.
  if (mask && mask->maskedBy_) mask->maskedBy_->setMask(nullptr);
  mask_ = std::move(mask);
  if (mask_) {
    mask_->maskedBy_ = this;
    mask_->invalidatePlacement();
  }
  invalidatePlacement();
}

Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = transformMatrix();
  // Outer matrices go on the left, so a point passes through the innermost transform first.
  for (const DisplayObject* o = owner_; o; o = o->owner_) m = o->transformMatrix() * m;
  return m;
}

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
  Matrix m;
  // Goes up to the top of the tree and down again into the target, so both objects should share
  // the same top.
  if (targetSpace && targetSpace != this) m = targetSpace->concatenatedMatrix().inverted() * concatenatedMatrix();
  Rect r = subtreeBounds(*this, m);
  // An object without content still has a position: empty and placed at (30, 40), it measures as
  // {30, 40, 0, 0} in its parent's space.
  if (r.empty()) {
    Point origin = m.apply(Point{0, 0});
    return {origin.x, origin.y, 0, 0};
  }
  return r;
}

Rect DisplayObject::transformedBounds(const Matrix& m) const { return subtreeBounds(*this, m); }

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
  Point local = globalToLocal({stageX, stageY});
  if (!shapeFlag) return subtreeBounds(*this, Matrix{}).contains(local);
  return subtreeHit(*this, local, true);
}

bool DisplayObject::hitContent(Point local, bool /*shapeFlag*/) const { return contentBounds().contains(local); }

DisplayObject::PointerHit DisplayObject::pointerHit(Point inParent) {
  if (!visible_ || usedAsMask()) return {};
  Point local = transformMatrix().inverted().apply(inParent);
  // The mask can sit elsewhere in the tree, so the point is handed over in stage coordinates.
  if (mask_ && !mask_->hitTestPoint(localToGlobal(local).x, localToGlobal(local).y, true)) return {};
  return hitLocal(local);
}

DisplayObject::PointerHit DisplayObject::hitLocal(Point local) { return {subtreeHit(*this, local, true), nullptr}; }

bool DisplayObject::dispatchEvent(Event& event) {
  std::vector<DisplayObjectPtr> path;  // ancestors, nearest first; held so handlers cannot free them
  for (DisplayObject* o = parent_; o; o = o->parent_) {
    auto p = o->self();
    // An ancestor that no shared_ptr holds cannot be kept alive, so the path ends below it.
    if (!p) break;
    path.push_back(std::move(p));
  }
  // A handler may drop the last outside reference to the target, which is used until the return.
  auto keep = self();
  for (auto it = path.rbegin(); it != path.rend() && !event.propagationStopped(); ++it) {
    event.setDispatchState(EventPhase::Capturing, this, it->get());
    (*it)->invokeListeners(event, true);
  }
  if (!event.propagationStopped()) {
    event.setDispatchState(EventPhase::AtTarget, this, this);
    invokeListeners(event, false);
  }
  if (event.bubbles()) {
    for (auto& o : path) {
      if (event.propagationStopped()) break;
      event.setDispatchState(EventPhase::Bubbling, this, o.get());
      o->invokeListeners(event, false);
    }
  }
  event.setDispatchState(EventPhase::None, this, this);
  return !event.isDefaultPrevented();
}

void DisplayObject::invalidate() {
  contentRevision_ = ++g_revision;
  markChanged(this);
}

void DisplayObject::invalidateTree() { markChanged(this); }

void DisplayObject::reordered() {
  orderRevision_ = ++g_revision;
  markChanged(this);
}

void DisplayObject::invalidatePlacement() {
  // Starting at the owner leaves this object's own revision alone, which is what keeps its cached
  // drawing usable.
  markChanged(owner_ ? owner_ : this);
  if (maskedBy_) maskedBy_->invalidatePlacement();
}

void DisplayObject::markChanged(DisplayObject* from) {
  std::uint64_t rev = ++g_revision;
  DisplayObject* top = from;
  for (DisplayObject* o = from; o; o = o->owner_) {
    o->revision_ = rev;
    // A change inside a mask alters the look of the object it masks, so that object's ancestors
    // are marked too, unless it already carries this revision.
    if (o->maskedBy_ && o->maskedBy_->revision_ != rev) o->maskedBy_->invalidatePlacement();
    top = o;
  }
  top->rootInvalidated();
}

void DisplayObject::listenersChanged(const std::string& type, bool present) {
  if (type != Event::ENTER_FRAME) return;
  if (present) {
    auto& r = frames();
    // Must be asked before the object is added, or the registry would never look idle.
    bool wasIdle = !hasFrameListeners();
    r.objects.push_back(this);
    if (wasIdle) {
      auto hooks = r.demandHooks;  // a hook may remove itself
      for (auto& h : hooks) h.second();
    }
  } else {
    unregisterFrame(this);
  }
}

void DisplayObject::broadcastEnterFrame() {
  auto& r = frames();
  ++r.broadcasting;
  std::size_t n = r.objects.size();  // objects registered during the broadcast wait a frame
  // Goes by index because handlers may add objects, and a growing vector would invalidate
  // iterators.
  for (std::size_t i = 0; i < n; ++i) {
    DisplayObject* o = r.objects[i];
    if (!o) continue;
    auto keep = o->self();
    Event e(Event::ENTER_FRAME);
    o->dispatchEvent(e);
  }
  // Only the outermost broadcast compacts; an inner one doing so would move entries under the
  // outer loop.
  if (--r.broadcasting == 0 && r.holes) {
    std::erase(r.objects, nullptr);
    r.holes = false;
  }
}

bool DisplayObject::hasFrameListeners() {
  auto& r = frames();
  return std::any_of(r.objects.begin(), r.objects.end(), [](auto* o) { return o != nullptr; });
}

int DisplayObject::addFrameDemandHook(std::function<void()> hook) {
  auto& r = frames();
  r.demandHooks.emplace_back(r.nextHook, std::move(hook));
  // Handles count up from 1 and are not reused after removal.
  return r.nextHook++;
}

void DisplayObject::removeFrameDemandHook(int handle) {
  std::erase_if(frames().demandHooks, [handle](auto& h) { return h.first == handle; });
}

void DisplayObject::attach(DisplayObject* owner, DisplayObjectContainer* parent) {
  owner_ = owner;
  parent_ = parent;
}

void DisplayObject::detach() {
  owner_ = nullptr;
  parent_ = nullptr;
}

void DisplayObject::forgetStage() {
  // A node without a stage ends the descent, and a stage keeps its pointer to itself.
  if (!stage_ || stage_ == this) return;
  stage_ = nullptr;
  for (auto& c : renderChildren()) c->forgetStage();
}

// Lists a node before its children, so stage events reach parents first.
void DisplayObject::collectSubtree(std::vector<DisplayObjectPtr>& out) {
  if (auto p = self()) out.push_back(std::move(p));
  for (auto& c : renderChildren()) c->collectSubtree(out);
}

void DisplayObject::propagateStage(Stage* stage) {
  if (stage_ == stage) return;
  std::vector<DisplayObjectPtr> nodes;
  // The list is taken before any handler runs: handlers may rearrange the tree, and the shared
  // pointers keep each listed node alive to the end.
  collectSubtree(nodes);
  // Added: the stage is set before anyone hears of it; removed: listeners still see it.
  if (stage) {
    for (auto& n : nodes) n->stage_ = stage;
  }
  for (auto& n : nodes) {
    Event e(stage ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE);
    n->dispatchEvent(e);
  }
  if (!stage) {
    for (auto& n : nodes) n->stage_ = nullptr;
  }
}

}  // namespace rt
