/*
 * Wraps one display object, view_, as a mediator and keeps a record of what the mediator itself
 * put on it. addEvent and add fill addEventList_ and addChildList_, and setViewComponent empties
 * both against the old view before it takes the next one. onRemove goes through that same step
 * with an empty view, so replacing a view and removing a mediator share one release path. The
 * getters by kind are casts of view_, and the property methods built on them do nothing or give a
 * fixed value when there is no fitting view.
 */
#include "kx/base/ui/KXMediator.h"

#include "kx/base/KXFacade.h"
#include "kx/base/StateBase.h"
#include "kx/base/loader/KXBitmap.h"
#include "kx/base/ui/UIText.h"
#include "kx/util/AppUtil.h"
#include "kx/util/FilterUtil.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "runtime/mvc/Facade.h"

int KXMediator::counter_ = 0;
rt::Facade* KXMediator::framework_ = nullptr;

// A facade given to setFramework wins, and passing null there goes back to the application's. The
// pointer is not owned, so a facade that was set must outlive its use here.
rt::Facade* KXMediator::framework() { return framework_ ? framework_ : AppUtil::facade.get(); }

// The counter only goes up, so a generated name does not come back within a run, even after its
// mediator is gone.
std::string KXMediator::nextName() { return "KXMediator_" + std::to_string(++counter_); }

KXMediator::KXMediator(std::string name, rt::DisplayObjectPtr view)
    : rt::Mediator(name.empty() ? nextName() : std::move(name)), view_(std::move(view)) {
  // The qualified call reaches the base directly. Inside a constructor a virtual call would not
  // get to a subclass either, so an override of setViewComponent does not run for a view passed
  // here.
  rt::Mediator::setViewComponent(rt::Any(view_));
}

KXMediator::~KXMediator() {
  // Listeners capture their mediator: none may outlive it on a view that lives on.
  if (view_)
    for (const auto& r : addEventList_) view_->removeEventListener(r.type, r.id);
}

// The release must come before view_ is replaced, because the recorded ids belong to the old view.
// Setting the same view again also drops its recorded listeners and children.
void KXMediator::setViewComponent(rt::Any view) {
  // Latest first, so a listener added on top of another goes before it.
  for (auto it = addEventList_.rbegin(); it != addEventList_.rend(); ++it)
    if (view_) view_->removeEventListener(it->type, it->id);
  addEventList_.clear();
  // The last branch asks the child for its parent, so a child moved since add() leaves the place
  // it is in now, and one already detached is passed over.
  for (auto it = addChildList_.rbegin(); it != addChildList_.rend(); ++it) {
    // Display bases clean themselves up; anything else is only taken out.
    if (auto* state = dynamic_cast<StateBase*>(it->get()))
      state->destory();
    else if (auto* picture = dynamic_cast<KXBitmap*>(it->get()))
      picture->destory();
    else if (auto* parent = (*it)->parent())
      parent->removeChild(it->get());
  }
  addChildList_.clear();
  view_ = view.get<rt::DisplayObject>();
  // The base holds a view of its own, which has to change together with view_.
  rt::Mediator::setViewComponent(rt::Any(view_));
}

// The data is cleared last, so a subclass's setData runs here without a view and has to cope with
// that.
void KXMediator::onRemove() {
  setViewComponent({});
  rt::Mediator::onRemove();
  setData({});
}

// This and the casts below share ownership with view_, so the result stays alive even if the view
// is replaced while a caller holds it.
std::shared_ptr<rt::DisplayObjectContainer> KXMediator::container() const {
  return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(view_);
}
std::shared_ptr<rt::InteractiveObject> KXMediator::interactiveObject() const {
  return std::dynamic_pointer_cast<rt::InteractiveObject>(view_);
}
std::shared_ptr<rt::MovieClip> KXMediator::moviceClip() const {
  return std::dynamic_pointer_cast<rt::MovieClip>(view_);
}
std::shared_ptr<rt::Sprite> KXMediator::sprite() const { return std::dynamic_pointer_cast<rt::Sprite>(view_); }
std::shared_ptr<rt::SimpleButton> KXMediator::button() const {
  return std::dynamic_pointer_cast<rt::SimpleButton>(view_);
}

rt::DisplayObjectPtr KXMediator::add(rt::DisplayObjectPtr child) {
  auto c = container();
  if (!c || !child) return child;
  c->addChild(child);
  // The shared pointer keeps the child alive until it is released here, even if other code takes
  // it out of the container.
  addChildList_.push_back(child);
  return child;
}

rt::DisplayObjectPtr KXMediator::remove(const rt::DisplayObjectPtr& child) {
  auto c = container();
  if (!c || !child) return child;
  // Erases every equal entry, so a child added twice is forgotten in one call.
  std::erase(addChildList_, child);
  c->removeChild(child);
  return child;
}

rt::ListenerId KXMediator::addEvent(const std::string& type, rt::Listener listener) {
  if (!view_) return 0;
  rt::ListenerId id = view_->addEventListener(type, std::move(listener));
  // Removal needs the type as well as the id, so both are recorded.
  addEventList_.push_back({type, id});
  return id;
}

void KXMediator::removeEvent(const std::string& type, rt::ListenerId id) {
  if (!view_) return;
  view_->removeEventListener(type, id);
  std::erase_if(addEventList_, [&](const EventRecord& r) { return r.type == type && r.id == id; });
}

double KXMediator::x() const { return view_ ? view_->x() : -1; }
double KXMediator::y() const { return view_ ? view_->y() : -1; }
double KXMediator::width() const { return view_ ? view_->width() : 0; }
double KXMediator::height() const { return view_ ? view_->height() : 0; }
// Only the horizontal scale is read; setScale writes the same value to both axes.
double KXMediator::scale() const { return view_ ? view_->scaleX() : 0; }
double KXMediator::alpha() const { return view_ ? view_->alpha() : 0; }
bool KXMediator::visible() const { return view_ && view_->visible(); }
const rt::FilterList& KXMediator::filters() const {
  // Static, because the method returns a reference and a local list would be gone by then.
  static const rt::FilterList none;
  return view_ ? view_->filters() : none;
}
void KXMediator::setX(double v) {
  if (view_) view_->setX(v);
}
void KXMediator::setY(double v) {
  if (view_) view_->setY(v);
}
void KXMediator::setHeight(double v) {
  if (view_) view_->setHeight(v);
}
void KXMediator::setScale(double v) {
  if (!view_) return;
  view_->setScaleX(v);
  view_->setScaleY(v);
}
void KXMediator::setAlpha(double v) {
  if (view_) view_->setAlpha(v);
}
void KXMediator::setVisible(bool v) {
  if (view_) view_->setVisible(v);
}
void KXMediator::setFilters(rt::FilterList f) {
  if (view_) view_->setFilters(std::move(f));
}

bool KXMediator::enable() const {
  auto io = interactiveObject();
  return io && io->mouseEnabled();
}

// The filter list is replaced in both directions, so filters set through setFilters do not survive
// this call.
void KXMediator::setEnable(bool v) {
  auto io = interactiveObject();
  if (!io) return;
  io->setMouseEnabled(v);
  if (auto c = container()) c->setMouseChildren(v);
  io->setFilters(v ? rt::FilterList{} : FilterUtil::LOCK());
}

void KXMediator::setButtonModel() {
  if (auto s = sprite()) s->setButtonMode(true);
  if (auto c = container()) c->setMouseChildren(false);
}

void KXMediator::goAndStop(int frame) {
  if (auto m = moviceClip()) m->gotoAndStop(frame);
}

void KXMediator::goAndStop(const std::string& label) {
  if (auto m = moviceClip()) m->gotoAndStop(label);
}

// The view itself is tried before its descendants. For a text field view named "a", an empty name
// or "a" returns the view, while "b" goes on to the container search and gives null if the view is
// no container.
std::shared_ptr<rt::TextField> KXMediator::findTextField(std::string_view childName) const {
  if (auto t = std::dynamic_pointer_cast<rt::TextField>(view_); t && (childName.empty() || t->name() == childName))
    return t;
  if (auto c = container()) return c->findDescendant<rt::TextField>(childName);
  return nullptr;
}

void KXMediator::setText(std::string_view text, std::string_view childName) {
  UIText::setTextFieldText(findTextField(childName), text);
}

std::string KXMediator::getText(std::string_view childName) const {
  auto t = findTextField(childName);
  return t ? t->text() : std::string();
}

void KXMediator::removeParent(bool removeMediator) {
  if (view_ && view_->parent()) view_->parent()->removeChild(view_.get());
  // The registered() check keeps another mediator that holds the same name in place. This stays
  // the last step, since the facade may hold the last reference to this object.
  if (removeMediator && registered()) facade()->removeMediator(getMediatorName());
}

const BindTable& KXMediator::bindTable() const {
  static const BindTable none;
  return none;
}

// Compares the object and not just the name, because a different mediator may be registered under
// it.
bool KXMediator::registered() const { return facade() && facade()->retrieveMediator(getMediatorName()).get() == this; }
