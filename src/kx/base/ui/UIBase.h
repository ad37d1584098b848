#pragma once
// Base of every screen: one UI package and one language file of one base name, loaded at
// creation and bound when both are in; then the screen layer shows and hides it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kx/base/loader/LoadVO.h"
#include "kx/base/ui/KXMediator.h"
#include "kx/base/ui/UIButton.h"
#include "kx/util/VOUtil.h"

class KXLoader;

class UIBase : public KXMediator {
 public:
  // Starts loading "res/lang/cn/" + fileName's package and language file at once.
  explicit UIBase(std::string fileName, std::string name = {});
  ~UIBase() override;

  const std::string fileName;
  bool lockOther = false;  // the screen layer disables every other screen while this one shows
  std::shared_ptr<UIButton> btnClose3 = std::make_shared<UIButton>([this](UIButton& b) { btnCloseHandler(b); });

  // Both files are in and the screen is bound.
  bool loaded() const { return loaded_; }
  const std::shared_ptr<KXLoader>& loader() const { return loader_; }
  // The package's declared stage size times the view's scale; 0 before the package is in.
  double frameWidth() const;
  double frameHeight() const;

  std::string getLang(std::string_view key, const std::vector<rt::Value>& args = {}) const;

  // Called by the screen layer after every showing and at every hiding.
  virtual void update() {}
  virtual void hide() {}
  virtual void btnCloseHandler(UIButton& button);

  // Per-frame tasks on the package's root: a task that returns true is done and dropped.
  using FrameTask = std::function<bool()>;
  int addFrameEvt(FrameTask task);
  void removeFrameEvt(int id);

  void onRemove() override;

  static const BindTable& baseTable();
  const BindTable& bindTable() const override { return baseTable(); }
  const VOUtil::BoundList& builderList() const { return builderList_; }

 protected:
  // Runs once both files are in: binds, announces UI_LOADED, labels the close button.
  // Screens that override it call this first.
  virtual void loadRhand();
  // The binding step alone (the tutorial guide binds without announcing itself).
  void bind();

 private:
  void swfRhand(const LoadVOPtr& vo);
  void langRhand(const LoadVOPtr& vo);
  void oneLoaded();
  void runFrame();

  std::shared_ptr<KXLoader> loader_;
  VOUtil::BoundList builderList_;
  int loads_ = 2;
  bool loaded_ = false;
  std::vector<std::pair<int, FrameTask>> frameTasks_;
  int nextTask_ = 0;
  rt::ListenerId frameListener_ = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // load callbacks outlive nothing
};
