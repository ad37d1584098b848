/*
 * Keeps an ordered list of shared child pointers and, with it, the parent link held by each child.
 * Additions go through insertChild and removals through takeChild; both update the list and the
 * link, invalidate the tree and, when asked to notify, dispatch an event and pass the stage on.
 * Listeners run in the middle of those steps and may change the same list, so the child's place is
 * checked again after a dispatch. Reordering only moves entries and then calls reordered().
 */
#include "runtime/display/DisplayObjectContainer.h"

#include <algorithm>
#include <stdexcept>

namespace rt {

DisplayObjectContainer::~DisplayObjectContainer() {
  // Children are shared and may outlive the container, so their links to it have to go first.
  for (auto& c : children_) {
    c->detach();
    c->forgetStage();
  }
}

DisplayObjectPtr DisplayObjectContainer::addChild(DisplayObjectPtr child) {
  return addChildAt(std::move(child), numChildren());
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
  if (!child) throw std::invalid_argument("addChild: no child");
  if (auto* c = dynamic_cast<DisplayObjectContainer*>(child.get()); c && c->contains(this)) {
    throw std::invalid_argument("addChild: a container cannot be its own descendant");
  }
  // A child already here only moves, without passing through takeChild and insertChild. With three
  // children, addChild asks for index 3, which becomes 2, the top.
  if (child->parent() == this) {
    setChildIndex(child.get(), std::min(index, numChildren() - 1));
    return child;
  }
  if (auto* old = child->parent()) old->removeChild(child.get());
  insertChild(child, index, true);
  return child;
}

void DisplayObjectContainer::insertChild(const DisplayObjectPtr& child, int index, bool notify) {
  // Clamped here, not in addChildAt, because taking the child from its old parent runs listeners
  // that may have changed the count.
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, child);
  child->attach(this, this);
  invalidateTree();
  if (!notify) return;
  Event added(Event::ADDED, true);
  child->dispatchEvent(added);
  // An ADDED listener may have removed the child or given it to another parent; it must not get
  // this stage then.
  if (stage() && child->parent() == this) child->propagateStage(stage());
}

DisplayObjectPtr DisplayObjectContainer::removeChild(DisplayObject* child) {
  int i = getChildIndex(child);
  if (i < 0) return nullptr;
  return takeChild(i, true);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) return nullptr;
  return takeChild(index, true);
}

void DisplayObjectContainer::removeChildren() {
  while (!children_.empty()) takeChild(numChildren() - 1, true);
}

// The local pointer keeps the child alive once its entry is erased. REMOVED goes out while the
// child is still in the list and linked to its parent.
DisplayObjectPtr DisplayObjectContainer::takeChild(int index, bool notify) {
  DisplayObjectPtr child = children_[index];
  if (notify) {
    Event removed(Event::REMOVED, true);
    child->dispatchEvent(removed);
    if (child->stage()) child->propagateStage(nullptr);
    index = getChildIndex(child.get());  // listeners may have moved it
    // A listener has already taken the child out, so there is nothing left to erase or detach.
    if (index < 0) return child;
  }
  children_.erase(children_.begin() + index);
  child->detach();
  invalidateTree();
  return child;
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[index];
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(std::string_view name) const {
  for (auto& c : children_) {
    if (c->name() == name) return c;
  }
  return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
  for (int i = 0; i < numChildren(); ++i) {
    if (children_[i].get() == child) return i;
  }
  return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
  int from = getChildIndex(child);
  if (from < 0) return;
  index = std::clamp(index, 0, numChildren() - 1);
  if (from == index) return;
  DisplayObjectPtr c = children_[from];
  children_.erase(children_.begin() + from);
  // The index is the final position: moving A to 2 in A B C D leaves B C D after the erase, then B
  // C A D.
  children_.insert(children_.begin() + index, std::move(c));
  reordered();
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
  int i = getChildIndex(a), j = getChildIndex(b);
  if (i < 0 || j < 0 || i == j) return;
  std::swap(children_[i], children_[j]);
  reordered();
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
  for (const DisplayObject* o = object; o; o = o->parent()) {
    if (o == this) return true;
  }
  return false;
}

bool DisplayObjectContainer::visitDescendants(const std::function<bool(const DisplayObjectPtr&)>& fn) const {
  for (auto& c : children_) {
    if (fn(c)) return true;
    if (auto* cc = dynamic_cast<const DisplayObjectContainer*>(c.get()); cc && cc->visitDescendants(fn)) return true;
  }
  return false;
}

DisplayObject::PointerHit DisplayObjectContainer::hitLocal(Point local) {
  bool content = false;
  for (int i = numChildren() - 1; i >= 0 && !content; --i) {
    DisplayObjectPtr c = children_[i];
    PointerHit h = c->pointerHit(local);
    if (h.target && mouseChildren_) return h;
    // Also reached when a child is hit but offers no target, or when mouseChildren_ is off; the
    // container then stands in as the target if its own mouse input is enabled.
    content = h.hit;  // the topmost hit child hides those below it
  }
  if (!content) content = hitContent(local, true);
  return {content, content && mouseEnabled() ? this : nullptr};
}

}  // namespace rt
