#pragma once
// A display object with children, drawn bottom (index 0) to top.
// Out-of-range indices are clamped and removing a non-child does nothing, so that a stale
// reference cannot bring the client down; adding an ancestor as a child throws, since it
// would break the tree.

#include <functional>
#include <string_view>
#include <vector>

#include "runtime/display/InteractiveObject.h"

namespace rt {

class DisplayObjectContainer : public InteractiveObject {
 public:
  ~DisplayObjectContainer() override;

  // Takes the child from its current parent first; returns it.
  DisplayObjectPtr addChild(DisplayObjectPtr child);
  DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
  DisplayObjectPtr removeChild(const DisplayObjectPtr& child) { return removeChild(child.get()); }
  DisplayObjectPtr removeChild(DisplayObject* child);
  DisplayObjectPtr removeChildAt(int index);
  void removeChildren();
  DisplayObjectPtr getChildAt(int index) const;
  DisplayObjectPtr getChildByName(std::string_view name) const;
  int getChildIndex(const DisplayObject* child) const;  // -1 when not a child
  void setChildIndex(const DisplayObject* child, int index);
  void swapChildren(const DisplayObject* a, const DisplayObject* b);
  int numChildren() const { return static_cast<int>(children_.size()); }
  // Whether the object is this container or one of its descendants.
  bool contains(const DisplayObject* object) const;
  const std::vector<DisplayObjectPtr>& children() const { return children_; }

  // Whether descendants take the pointer themselves; when false the container does.
  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }

  // First direct child of class T (and with the name, when one is given).
  template <class T>
  std::shared_ptr<T> getChildByClass(std::string_view name = {}) const {
    for (auto& c : children_) {
      if (auto t = std::dynamic_pointer_cast<T>(c); t && (name.empty() || c->name() == name)) return t;
    }
    return nullptr;
  }
  // First descendant of class T, depth first, each child before its own children (and
  // with the name, when one is given).
  template <class T>
  std::shared_ptr<T> findDescendant(std::string_view name = {}) const {
    std::shared_ptr<T> found;
    visitDescendants([&](const DisplayObjectPtr& c) {
      auto t = std::dynamic_pointer_cast<T>(c);
      if (t && (name.empty() || c->name() == name)) found = std::move(t);
      return found != nullptr;
    });
    return found;
  }
  // Calls fn on every descendant, depth first, until it returns true.
  bool visitDescendants(const std::function<bool(const DisplayObjectPtr&)>& fn) const;

  std::span<const DisplayObjectPtr> renderChildren() const override { return children_; }

 protected:
  PointerHit hitLocal(Point local) override;
  // For clips, which swap their children by frame without telling anyone outside.
  void insertChild(const DisplayObjectPtr& child, int index, bool notify);
  DisplayObjectPtr takeChild(int index, bool notify);

 private:
  std::vector<DisplayObjectPtr> children_;
  bool mouseChildren_ = true;
};

}  // namespace rt
