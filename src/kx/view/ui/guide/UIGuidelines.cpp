/*
 * Runs the tutorial as a cycle of drawing and pressing. SHOW_GUIDELINES brings a screen to
 * showGuidelines, which starts a quest's step list or, if the screen is the one awaited in next,
 * draws the current step. draw finds the control, cuts the hole and listens for the click. pressed
 * advances step, resets the drawing and then either draws on a screen already visible or leaves
 * next, or a mapped GuidelinesWaitCommand, to bring the guide back. reset takes away mask,
 * listener and wait but keeps step and datas.
 */
#include "kx/view/ui/guide/UIGuidelines.h"

#include <limits>

#include "kx/base/ui/UIText.h"
#include "kx/control/UpdateUserCommand.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DragPageUtil.h"
#include "kx/view/layer/office/TopMediator.h"
#include "kx/view/state/GameMediator.h"
#include "kx/view/ui/guide/GuidePath.h"
#include "kx/view/ui/guide/GuideSteps.h"
#include "kx/view/ui/guide/GuidelinesWaitCommand.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "runtime/io/LocalStorage.h"
#include "runtime/mvc/Facade.h"

namespace {

constexpr int kSubmitted = 2;
constexpr int kBobSteps = 5;

// Holds the pointers without taking presses: a pointer bobbing over the hole must not keep
// the press from the control under it.
class PassThrough : public rt::Sprite {
 protected:
  PointerHit hitLocal(rt::Point /*local*/) override { return {}; }
};

// A view's own flag can be true inside a hidden parent, so the walk goes up through all ancestors.
bool onStageAndVisible(const rt::DisplayObject& view) {
  if (!view.stage()) return false;
  for (const rt::DisplayObject* o = &view; o; o = o->parent())
    if (!o->visible()) return false;
  return true;
}

}  // namespace

UIGuidelines::UIGuidelines(std::shared_ptr<rt::DisplayObjectContainer> parent)
    : UIBase(FILE_NAME, NAME), parent_(std::move(parent)) {}

// The listener sits on another screen's control, which can outlive the guide.
UIGuidelines::~UIGuidelines() { stopListening(); }

const std::map<int, std::string>& UIGuidelines::FORM_NAME() {
  static const std::map<int, std::string> forms = [] {
    std::map<int, std::string> m;
    for (int quest : GuideSteps::quests()) m[quest] = "UIAcceptTask";
    return m;
  }();
  return forms;
}

const BindTable& UIGuidelines::bindTable() const {
  static const BindTable table = Binds<UIGuidelines>(UIBase::baseTable()).KX_BIND(guide).KX_BIND(_guide);
  return table;
}

std::vector<std::string> UIGuidelines::listNotificationInterests() const {
  return {Notis::SHOW_GUIDELINES, Notis::EXIT_LOGIN};
}

void UIGuidelines::handleNotification(const rt::Notification& note) {
  if (note.getName() == Notis::SHOW_GUIDELINES) {
    showGuidelines(note.getBody().get<KXMediator>());
  } else if (note.getName() == Notis::EXIT_LOGIN) {
    // Back at the sign-in no step can be pressed: a mask left there would take every press.
    reset();
    // reset leaves screen_ in place, so the hold on the last screen is dropped here.
    screen_.reset();
  }
}

void UIGuidelines::onRemove() {
  reset();
  if (auto view = content(); view && view->parent()) view->parent()->removeChild(view.get());
  UIBase::onRemove();
}

void UIGuidelines::loadRhand() {
  bind();
  auto root = container();
  if (!root) return;
  // The picture works in display coordinates; only the pointers follow the screen's scale.
  setScale(1);
  layer_ = std::make_shared<rt::Sprite>();
  layer_->setName("guideLayer");
  pointers_ = std::make_shared<PassThrough>();
  root->addChild(layer_);
  layer_->addChild(pointers_);
  for (const auto& p : {guide, _guide}) {
    auto view = p->content();
    if (!view) continue;
    p->setScale(AppUtil::scale);
    view->setVisible(false);
    pointers_->addChild(view);
  }
  if (auto parent = parent_.lock()) parent->addChild(root);
  // Until this is set showGuidelines ignores every screen; without a container it stays false.
  ready_ = true;
}

std::shared_ptr<UserProxy> UIGuidelines::user() const {
  rt::Facade* f = facade();
  return f ? f->retrieveProxyAs<UserProxy>(UserProxy::NAME) : nullptr;
}

TopMediator* UIGuidelines::topBar() const {
  rt::Facade* f = facade();
  auto game = f ? std::dynamic_pointer_cast<GameMediator>(f->retrieveMediator(GameMediator::NAME)) : nullptr;
  return game ? dynamic_cast<TopMediator*>(game->top.get()) : nullptr;
}

std::string UIGuidelines::panelName(const std::string& name) const {
  TopMediator* top = topBar();
  if (top && name == GuideSteps::ICON_BAR && top->mainIconPanel) return top->mainIconPanel->getMediatorName();
  if (top && name == GuideSteps::COUNTDOWN && top->timePanel) return top->timePanel->getMediatorName();
  return name;
}

std::vector<GuidelVO> UIGuidelines::getData(int questId) {
  std::vector<GuidelVO> list;
  // The actions end up in datas, which the guide itself owns; a shared pointer in them would keep
  // the guide alive for ever.
  std::weak_ptr<KXMediator> weak = weak_from_this();
  auto action = [weak](GuideStep::Action a) -> GuidelVO::Action {
    void (UIGuidelines::*run)() = nullptr;
    switch (a) {
      case GuideStep::Action::None:
        return {};
      case GuideStep::Action::LockMainIcon:
        run = &UIGuidelines::lockMainIcon;
        break;
      case GuideStep::Action::UnlockMainIcon:
        run = &UIGuidelines::unlockMainIcon;
        break;
      case GuideStep::Action::GuideEnd:
        run = &UIGuidelines::guideEnd;
        break;
    }
    return [weak, run] {
      if (auto g = std::static_pointer_cast<UIGuidelines>(weak.lock())) (g.get()->*run)();
    };
  };
  for (const GuideStep& s : GuideSteps::of(questId)) {
    list.push_back(GuidelVO::create(s.target, s.key, s.side, s.next ? panelName(s.next) : std::string(),
                                    action(s.start), action(s.end), s.waits ? s.waits : ""));
  }
  return list;
}

void UIGuidelines::showGuidelines(const std::shared_ptr<KXMediator>& screen) {
  if (!ready_ || !screen || !screen->content()) return;
  screen_ = screen;
  auto u = user();
  const std::string marker = AppUtil::storage ? AppUtil::storage->getText(UpdateUserCommand::USER_QUEST_SKIP) : "";
  // The marker holds the player id plus a suffix, so a skip counts for that player and not for
  // another one using the same storage.
  if (u && marker == std::to_string(u->userVO().player_id) + UpdateUserCommand::QUEST_SKIP_SUFFIX) return;
  const std::string& name = screen->getMediatorName();
  // Tested before the quests, so that a running guide goes on instead of a new one starting on the
  // same screen.
  if (!next.empty() && next == name) {
    draw();
    return;
  }
  if (!u || u->questList.empty()) return;
  const VOList<QuestVO> quests = u->questList;  // a start may reach code that changes the list
  for (const auto& q : quests) {
    if (!q) continue;
    // A tutorial finished in an earlier run must not start over.
    if (q->status == kSubmitted) continue;
    auto form = FORM_NAME().find(q->quest_id);
    if (form == FORM_NAME().end()) continue;
    // For example "120100-UIAcceptTask".
    const std::string key = std::to_string(q->quest_id) + "-" + name;
    if (HAS_SHOW.count(key)) continue;
    if (form->second != name) continue;
    // Marked before the start, so showing the accept panel again in this run, even from within
    // start, does not begin the guide anew.
    HAS_SHOW[key] = true;
    start(q->quest_id);
  }
}

void UIGuidelines::start(int questId) {
  // A wait left over from an earlier guide would make waitEnded read the new list with the new
  // step.
  unmapWait();
  step = 0;
  datas = getData(questId);
  if (inUse_) inUse_->setVisible(false);
  draw();
}

const GuidelVO* UIGuidelines::current() const {
  if (step < 0 || static_cast<std::size_t>(step) >= datas.size()) return nullptr;
  return &datas[static_cast<std::size_t>(step)];
}

void UIGuidelines::draw() {
  clearMask();
  const GuidelVO* record = current();
  if (!record || !layer_) {
    reset();
    return;
  }
  // A copy, because record points into datas and would dangle if the start action led to a new
  // list.
  const GuidelVO r = *record;
  // Has to come before the look-up and the measuring, since the position of the control is read
  // only once below.
  if (r.starRhand) r.starRhand();
  auto target = screen_ ? guideTarget(*screen_, r.target) : nullptr;
  auto view = target ? target->content() : nullptr;
  if (!view) {
    reset();
    return;
  }
  target_ = target;
  listenOn(target);
  rt::Rect b = view->getBounds(layer_.get());
  // A control of 100 by 40 at (10, 20) gets a hole of 96 by 36 at (12, 22).
  b = {b.x + SHRINK, b.y + SHRINK, b.width - 2 * SHRINK, b.height - 2 * SHRINK};
  // The smallest control that passes is 5 by 5, which leaves a hole of 1 by 1.
  if (b.width < 1 || b.height < 1) {
    reset();
    return;
  }
  const bool right = r.direction == GuidelVO::R;
  if (guide->content()) guide->setVisible(!right);
  if (_guide->content()) _guide->setVisible(right);
  inUse_ = right ? _guide : guide;
  // Halfway down the hole's edge: for the hole of 96 by 36 at (12, 22) this is (108, 40) on the
  // right and (12, 40) on the left.
  anchor_ = {right ? b.right() : b.x, b.y + b.height / 2};
  inUse_->setX(anchor_.x);
  inUse_->setY(anchor_.y);
  UIText::setTextFieldText(inUse_->findTextField(), r.msg);

  // The bob starts afresh from the anchor; counters left in mid-swing would shift the pointer for
  // good, as bob only adds and subtracts.
  go = 1;
  back = 1;
  right_ = true;
  // One task serves all redraws; a second would move the pointer twice per frame.
  if (!bobTask_)
    bobTask_ = addFrameEvt([this] {
      bob();
      return false;
    });

  // The display's corners are taken into the layer's coordinates, in which its graphics are drawn.
  const rt::Point from = layer_->globalToLocal({AppUtil::size.x, AppUtil::size.y});
  const rt::Point to = layer_->globalToLocal({AppUtil::size.right(), AppUtil::size.y + AppUtil::size.height});
  rt::Graphics& g = layer_->graphics();
  g.beginFill(MASK_COLOR, MASK_ALPHA);
  g.drawRect(from.x, from.y, to.x - from.x, to.y - from.y);
  // As a second shape within the same fill this cuts the hole, so it must stay between the mask's
  // beginFill and endFill.
  g.drawRoundRect(b.x, b.y, b.width, b.height, HOLE_CORNER);
  g.endFill();
  const rt::Point a = layer_->localToGlobal({b.x, b.y});
  const rt::Point z = layer_->localToGlobal({b.right(), b.y + b.height});
  hole_ = {a.x, a.y, z.x - a.x, z.y - a.y};
}

void UIGuidelines::listenOn(const std::shared_ptr<KXMediator>& target) {
  stopListening();
  auto view = target->content();
  std::weak_ptr<KXMediator> weak = weak_from_this();
  // Before the control's own handlers, which typically open the screen the guide then awaits.
  pressId_ = view->addEventListener(
      rt::MouseEvent::CLICK,
      [weak](rt::Event&) {
        if (auto g = std::static_pointer_cast<UIGuidelines>(weak.lock())) g->pressed();
      },
      false, std::numeric_limits<int>::max());
  listened_ = view;
}

// listened_ is weak, so nothing is removed from a control that is already gone.
void UIGuidelines::stopListening() {
  if (auto view = listened_.lock(); view && pressId_) view->removeEventListener(rt::MouseEvent::CLICK, pressId_);
  listened_.reset();
  pressId_ = 0;
}

void UIGuidelines::pressed() {
  const GuidelVO* record = current();
  if (!record) return;
  // Copied for the same reason as in draw: the end action may change datas.
  const GuidelVO r = *record;
  if (r.endRhand) r.endRhand();
  ++step;
  if (static_cast<std::size_t>(step) >= datas.size()) {
    reset();
    return;
  }
  if (r.next.empty()) return;
  reset();
  // Set after reset, which clears it.
  next = r.next;
  if (!r.waitNotis.empty()) {
    if (rt::Facade* f = facade()) {
      f->registerCommand<GuidelinesWaitCommand>(r.waitNotis);
      waitName_ = r.waitNotis;
    }
    return;
  }
  // Steps that stay on one screen, such as a tab of UIPersonnel, go on here without a new
  // SHOW_GUIDELINES. If the screen is not visible yet, next stays set and showGuidelines draws
  // once it is shown.
  if (auto m = shownMediator(next)) {
    screen_ = m;
    draw();
  }
}

void UIGuidelines::waitEnded() {
  waitName_.clear();
  // Only the step just pressed can have mapped the command.
  if (step < 1 || static_cast<std::size_t>(step) > datas.size()) return;
  // pressed has already advanced step, so the step that asked for the wait is one back: after
  // guide_4_6, index 6 of kFilm, step is 7 and datas[6].next is read.
  const GuidelVO& r = datas[static_cast<std::size_t>(step) - 1];
  if (auto m = shownMediator(r.next)) {
    // next still holds this name from pressed, so showGuidelines takes the panel for the awaited
    // screen and draws.
    sendNotification(Notis::SHOW_GUIDELINES, rt::Any(m));
  } else {
    next = r.next;
  }
}

std::shared_ptr<KXMediator> UIGuidelines::shownMediator(const std::string& name) const {
  rt::Facade* f = facade();
  auto m = f && !name.empty() ? std::dynamic_pointer_cast<KXMediator>(f->retrieveMediator(name)) : nullptr;
  // A screen kept on the layer while invisible (the shared dialog) is not shown yet: a hole
  // over its button would take a press that nothing visible invites.
  return m && m->content() && onStageAndVisible(*m->content()) ? m : nullptr;
}

void UIGuidelines::clearMask() {
  if (layer_) layer_->graphics().clear();
  hole_ = {};
}

// Ends the drawing, not the guide: since step and datas survive, pressed can call this between two
// steps.
void UIGuidelines::reset() {
  clearMask();
  stopListening();
  if (guide->content()) guide->setVisible(false);
  if (_guide->content()) _guide->setVisible(false);
  inUse_.reset();
  target_.reset();
  go = 1;
  back = 1;
  if (bobTask_) removeFrameEvt(bobTask_);
  bobTask_ = 0;
  next.clear();
  unmapWait();
  // A step that failed after its start action must not leave the office's lists frozen.
  unlockMainIcon();
}

void UIGuidelines::unmapWait() {
  if (waitName_.empty()) return;
  if (rt::Facade* f = facade()) f->removeCommand(waitName_);
  // An empty name means nothing is mapped; waitEnded clears it too, because the command has by
  // then unmapped itself.
  waitName_.clear();
}

// Each way takes five frames, with moves of 2, 3, 4, 5 and 6, so the pointer swings 20 to the
// right and 20 back to its anchor.
void UIGuidelines::bob() {
  if (!inUse_) return;
  if (right_) {
    ++go;
    inUse_->setX(inUse_->x() + go);
    if (go > kBobSteps) {
      go = 1;
      right_ = false;
    }
  } else {
    ++back;
    inUse_->setX(inUse_->x() - back);
    if (back > kBobSteps) {
      back = 1;
      right_ = true;
    }
  }
}

std::shared_ptr<UIMovieClip> UIGuidelines::pointer() const { return inUse_; }

bool UIGuidelines::masked() const { return layer_ && !layer_->graphics().empty() && onStageAndVisible(*layer_); }

// The hole is measured once per drawing; a list dragged afterwards would carry the control out
// from under it.
void UIGuidelines::lockMainIcon() {
  TopMediator* top = topBar();
  if (!top) return;
  if (top->mainIconPanel && top->mainIconPanel->dragPage) top->mainIconPanel->dragPage->setEnbale(false);
  if (top->timePanel && top->timePanel->dragPage) top->timePanel->dragPage->setEnbale(false);
}

// Enables both lists whatever turned them off, and every reset calls it, so other code cannot
// count on its own disabling of them to last.
void UIGuidelines::unlockMainIcon() {
  TopMediator* top = topBar();
  if (!top) return;
  if (top->mainIconPanel && top->mainIconPanel->dragPage) top->mainIconPanel->dragPage->setEnbale(true);
  if (top->timePanel && top->timePanel->dragPage) top->timePanel->dragPage->setEnbale(true);
}

void UIGuidelines::guideEnd() {
  std::weak_ptr<KXMediator> weak = weak_from_this();
  auto close = [weak](const rt::Any&) {
    if (auto g = std::static_pointer_cast<UIGuidelines>(weak.lock())) g->clearMask();
  };
  // Both buttons get the same handler, so either answer just clears the mask.
  AppUtil::showConfirm("@guide.guideendTip", close, close, "@guide.guideendbtn1", "@guide.guideendbtn2");
}
