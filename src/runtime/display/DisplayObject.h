#pragma once
// The base of everything on the display tree. Objects are shared: a parent holds its
// children by shared_ptr and mediators and screens keep their own references; a child
// knows its parent by a plain back-pointer that the parent clears when it lets go.
// Create objects with std::make_shared.
//
// Every change that alters what is drawn bumps a revision on the object and its ancestors,
// so a renderer can tell an unchanged frame (and an unchanged cached subtree) cheaply.

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "runtime/display/EventDispatcher.h"
#include "runtime/display/Geometry.h"

namespace rt {

class BitmapFilter;
class DisplayObjectContainer;
class InteractiveObject;
class Stage;

using FilterList = std::vector<std::shared_ptr<const BitmapFilter>>;
using DisplayObjectPtr = std::shared_ptr<class DisplayObject>;

class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject();
  ~DisplayObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  double x() const { return x_; }
  double y() const { return y_; }
  void setX(double v);
  void setY(double v);
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  void setScaleX(double v);
  void setScaleY(double v);
  double rotation() const { return rotation_; }
  void setRotation(double degrees);
  double alpha() const { return alpha_; }
  void setAlpha(double v);
  bool visible() const { return visible_; }
  void setVisible(bool v);

  // Size of the bounds in the parent's space; setting scales the object to it.
  virtual double width() const;
  virtual double height() const;
  virtual void setWidth(double w);
  virtual void setHeight(double h);

  // Filters are shared and treated as immutable: assign a new list to change them.
  const FilterList& filters() const { return filters_; }
  void setFilters(FilterList filters);
  // The object is drawn only where the mask draws; the mask itself is not drawn.
  const DisplayObjectPtr& mask() const { return mask_; }
  void setMask(DisplayObjectPtr mask);

  DisplayObjectContainer* parent() const { return parent_; }
  Stage* stage() const { return stage_; }

  Matrix transformMatrix() const { return Matrix::compose(x_, y_, scaleX_, scaleY_, rotation_); }
  // From this object's space to the stage's (or the top of its tree).
  Matrix concatenatedMatrix() const;
  // Bounds of the content, visible or not, in targetSpace (null: this object's own space).
  Rect getBounds(const DisplayObject* targetSpace) const;
  // Bounds of the content with m applied to this object's own space.
  Rect transformedBounds(const Matrix& m) const;
  Point localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }
  Point globalToLocal(Point p) const { return concatenatedMatrix().inverted().apply(p); }
  // Stage coordinates; shapeFlag tests the drawn content of visible parts instead of the box.
  bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;

  // Capture phase from the top down to the parent, then the target, then (when the event
  // bubbles) back up. The nodes of the path stay alive until the dispatch ends.
  bool dispatchEvent(Event& event) override;

  // ---- for containers, renderers and hit testing ----
  // Objects drawn after the own content, bottom first.
  virtual std::span<const DisplayObjectPtr> renderChildren() const { return {}; }
  // Own content (not children) in local space.
  virtual Rect contentBounds() const { return {}; }
  virtual void drawContent(cairo_t* /*cr*/) const {}
  virtual bool hitContent(Point local, bool shapeFlag) const;
  struct PointerHit {
    bool hit = false;
    InteractiveObject* target = nullptr;
  };
  // Point in the parent's space. A hit without target is content that belongs to whoever
  // above takes the pointer.
  PointerHit pointerHit(Point inParent);
  // Changes anywhere in the subtree, placement of descendants included.
  std::uint64_t revision() const { return revision_; }
  // Changes of this object's own content only.
  std::uint64_t contentRevision() const { return contentRevision_; }
  // Changes of the drawing order of the children.
  std::uint64_t orderRevision() const { return orderRevision_; }
  bool usedAsMask() const { return maskedBy_ != nullptr; }
  // The object whose drawing includes this one: the parent, or a button showing it as a state.
  DisplayObject* owner() const { return owner_; }
  // Content changed: this object and everything above must be redrawn.
  void invalidate();
  // Called for enterFrame broadcasts; runs the frame listeners.
  static void broadcastEnterFrame();
  static bool hasFrameListeners();
  // Told when the first frame listener appears, so a host that stopped its frames can
  // start them again. Returns a handle for removeFrameDemandHook.
  static int addFrameDemandHook(std::function<void()> hook);
  static void removeFrameDemandHook(int handle);

 protected:
  // Position, alpha or visibility changed: cached drawings of this object stay valid.
  void invalidatePlacement();
  // Something below changed (children added, removed or reordered); own content did not.
  void invalidateTree();
  // The children's drawing order changed.
  void reordered();
  virtual PointerHit hitLocal(Point local);
  void listenersChanged(const std::string& type, bool present) override;
  virtual void rootInvalidated() {}
  void attach(DisplayObject* owner, DisplayObjectContainer* parent);
  void detach();
  static void markChanged(DisplayObject* from);
  // Forgets the stage in this subtree without telling anyone: the stage or a parent is
  // going away, and children kept elsewhere must not point at it.
  void forgetStage();
  // Sets the stage on this subtree and tells each node (added/removedFromStage).
  void propagateStage(Stage* stage);
  virtual void collectSubtree(std::vector<DisplayObjectPtr>& out);
  DisplayObjectPtr self();

  friend class DisplayObjectContainer;
  friend class SimpleButton;
  friend class Stage;

 private:
  std::string name_;
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true;
  FilterList filters_;
  DisplayObjectPtr mask_;
  DisplayObject* maskedBy_ = nullptr;
  DisplayObject* owner_ = nullptr;
  DisplayObjectContainer* parent_ = nullptr;
  Stage* stage_ = nullptr;
  std::uint64_t revision_ = 0;
  std::uint64_t contentRevision_ = 0;
  std::uint64_t orderRevision_ = 0;
};

}  // namespace rt
