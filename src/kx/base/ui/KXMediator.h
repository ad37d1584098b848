#pragma once
// Base of every view mediator: a screen, a panel, a list row or a single control. It
// remembers the listeners and children it adds to its view and releases them when the view
// changes or the mediator is removed, and it binds nothing itself: owners list what they bind
// in bindTable().

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kx/base/ui/BindTable.h"
#include "runtime/core/Any.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/EventDispatcher.h"
#include "runtime/mvc/Mediator.h"

namespace rt {
class Facade;
class DisplayObjectContainer;
class InteractiveObject;
class MovieClip;
class Sprite;
class SimpleButton;
class TextField;
}  // namespace rt

class KXMediator : public rt::Mediator, public std::enable_shared_from_this<KXMediator> {
 public:
  // An empty name gives "KXMediator_" + a counter of the run from 1.
  explicit KXMediator(std::string name = {}, rt::DisplayObjectPtr view = nullptr);
  ~KXMediator() override;

  // The view-setting step: releases what this mediator added to the old view, then takes the
  // new one (a display object, or none). Subclasses that extend it act only on a view.
  void setViewComponent(rt::Any view) override;
  void setView(rt::DisplayObjectPtr view) { setViewComponent(rt::Any(std::move(view))); }
  void onRemove() override;

  // The view by kind; null when the view is not of that kind.
  rt::DisplayObjectPtr content() const { return view_; }
  std::shared_ptr<rt::DisplayObjectContainer> container() const;
  std::shared_ptr<rt::InteractiveObject> interactiveObject() const;
  std::shared_ptr<rt::MovieClip> moviceClip() const;
  std::shared_ptr<rt::Sprite> sprite() const;
  std::shared_ptr<rt::SimpleButton> button() const;

  // Appends to a container view and remembers it; otherwise only returns it.
  rt::DisplayObjectPtr add(rt::DisplayObjectPtr child);
  rt::DisplayObjectPtr remove(const rt::DisplayObjectPtr& child);
  // Listens on the view and remembers the listener; without a view, nothing (id 0). The
  // listener is removed at the latest when this mediator goes, so it may capture `this`.
  rt::ListenerId addEvent(const std::string& type, rt::Listener listener);
  void removeEvent(const std::string& type, rt::ListenerId id);

  const rt::Any& data() const { return data_; }
  // Subclasses override this to show the value (and an empty state for none).
  virtual void setData(rt::Any value) { data_ = std::move(value); }

  // Read through to the view; without one: -1 for x and y, 0 for sizes, scale and alpha.
  double x() const;
  double y() const;
  double width() const;
  double height() const;
  double scale() const;
  double alpha() const;
  bool visible() const;
  const rt::FilterList& filters() const;
  void setX(double v);
  void setY(double v);
  void setHeight(double v);
  void setScale(double v);
  void setAlpha(double v);
  void setVisible(bool v);
  void setFilters(rt::FilterList f);

  // Whether the view takes pointer input; false without an interactive view.
  bool enable() const;
  // Switches pointer input of the view and its children; a disabled view is greyed.
  void setEnable(bool v);
  // Hand pointer over the view, children without pointer input.
  void setButtonModel();
  void goAndStop(int frame);
  void goAndStop(const std::string& label);

  // The named text field among the view's descendants (the first one without a name).
  std::shared_ptr<rt::TextField> findTextField(std::string_view childName = {}) const;
  void setText(std::string_view text, std::string_view childName = {});
  std::string getText(std::string_view childName = {}) const;

  // Takes the view out of its parent; with true also removes this mediator from the facade.
  void removeParent(bool removeMediator = false);

  // The members and lists binding may give views to; none by default.
  virtual const BindTable& bindTable() const;
  // Whether this mediator is the one registered under its name.
  bool registered() const;

  // The facade that binding registers owners with: the application's, unless one is set
  // (tests run the toolkit on a plain facade).
  static rt::Facade* framework();
  static void setFramework(rt::Facade* facade) { framework_ = facade; }

 private:
  static std::string nextName();

  struct EventRecord {
    std::string type;
    rt::ListenerId id;
  };
  rt::DisplayObjectPtr view_;
  std::vector<EventRecord> addEventList_;
  std::vector<rt::DisplayObjectPtr> addChildList_;
  rt::Any data_;
  static int counter_;
  static rt::Facade* framework_;
};
