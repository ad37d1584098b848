#pragma once
// The tutorial guide. For the current step it darkens the whole display except a hole around
// one control, sets a pointer with the instruction beside it and lets only that control be
// pressed; the press advances the guide, which then waits for the screen of the next step
// (and, after a step that starts a process, for the countdown panel's rebuild first). A
// quest's guide starts when the screen of its first step, the accept panel, is shown. The
// guide changes no game data: the presses it lets through do the screens' own work.
//
// One guide per run, lying above the screen layer on the root view so that its mask covers
// every screen and dialog.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIMovieClip.h"
#include "kx/view/ui/guide/GuidelVO.h"
#include "runtime/display/Geometry.h"

namespace rt {
class DisplayObjectContainer;
class Sprite;
}  // namespace rt
class TopMediator;
class UserProxy;

class UIGuidelines : public UIBase {
 public:
  static constexpr const char* NAME = "UIGuidelines";
  static constexpr const char* FILE_NAME = "guide_main";
  static constexpr std::uint32_t MASK_COLOR = 0x000000;
  static constexpr double MASK_ALPHA = 0.5;
  static constexpr double HOLE_CORNER = 5;
  static constexpr double SHRINK = 2;  // the hole lies this far inside the control's bounds

  // `parent` receives the guide's picture once its package is in.
  explicit UIGuidelines(std::shared_ptr<rt::DisplayObjectContainer> parent);
  ~UIGuidelines() override;

  // The pointers: `guide` stands at a control's left edge, `_guide` at its right edge.
  std::shared_ptr<UIMovieClip> guide = std::make_shared<UIMovieClip>();
  std::shared_ptr<UIMovieClip> _guide = std::make_shared<UIMovieClip>();

  // Quest id + "-" + screen name of every guide started in this run.
  std::map<std::string, bool> HAS_SHOW;
  // Each quest with a guide and the screen its guide starts on.
  static const std::map<int, std::string>& FORM_NAME();

  std::vector<GuidelVO> datas;
  int step = 0;
  std::string next;  // the mediator name of the awaited screen; empty while none is awaited
  int go = 1;
  int back = 1;

  const BindTable& bindTable() const override;
  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  void onRemove() override;

  // The step list of a quest's guide, its actions bound to this guide; empty without one.
  std::vector<GuidelVO> getData(int questId);

  // A screen or panel has been shown.
  void showGuidelines(const std::shared_ptr<KXMediator>& screen);
  // The notification the last press awaited has come.
  void waitEnded();

  void lockMainIcon();
  void unlockMainIcon();
  void guideEnd();

  // What is on screen now, for tests and the scenario runner.
  const GuidelVO* current() const;
  const std::shared_ptr<KXMediator>& currentScreen() const { return screen_; }
  const std::shared_ptr<KXMediator>& currentTarget() const { return target_; }
  // The pointer in use while a step is drawn, else null.
  std::shared_ptr<UIMovieClip> pointer() const;
  bool masked() const;
  // The hole in display coordinates while a step is drawn.
  const rt::Rect& hole() const { return hole_; }
  // Where the pointer stands before the bob moves it.
  const rt::Point& anchor() const { return anchor_; }
  const std::shared_ptr<rt::Sprite>& drawingLayer() const { return layer_; }

 protected:
  void loadRhand() override;

 private:
  void start(int questId);
  void draw();
  void pressed();
  void reset();
  void clearMask();
  void listenOn(const std::shared_ptr<KXMediator>& target);
  void stopListening();
  void bob();
  void unmapWait();
  std::shared_ptr<KXMediator> shownMediator(const std::string& name) const;
  TopMediator* topBar() const;
  std::string panelName(const std::string& next) const;
  std::shared_ptr<UserProxy> user() const;

  std::weak_ptr<rt::DisplayObjectContainer> parent_;
  std::shared_ptr<rt::Sprite> layer_;     // the mask, drawn, and the pointers above it
  std::shared_ptr<rt::Sprite> pointers_;  // takes no press, so a pointer never hides the hole
  std::shared_ptr<UIMovieClip> inUse_;
  std::shared_ptr<KXMediator> screen_;
  std::shared_ptr<KXMediator> target_;
  std::weak_ptr<rt::DisplayObject> listened_;
  rt::ListenerId pressId_ = 0;
  std::string waitName_;  // the notification the wait command is mapped to
  rt::Rect hole_;
  rt::Point anchor_;
  bool right_ = true;  // the bob's direction
  int bobTask_ = 0;
  bool ready_ = false;
};
