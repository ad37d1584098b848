#pragma once
// The screen layer: shows and hides screens on request, one instance per NAME, centred on the
// stage, and keeps them registered after hiding, so hidden screens still hear notifications
// and keep their timers. It also shows floating messages and the loading cover.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/mvc/Mediator.h"

namespace rt {
class DisplayObjectContainer;
class Sprite;
namespace uipkg {
struct Package;
}
}  // namespace rt
class UIBase;

class MsgLayerMediator : public rt::Mediator {
 public:
  static constexpr const char* NAME = "MsgLayerMediator";
  // The loading cover's art; the application's `UI_Load` unless a test gives another.
  static std::function<rt::DisplayObjectPtr()> coverArt;

  // Adds the layer's view, an empty container, on top of the root view.
  explicit MsgLayerMediator(const std::shared_ptr<rt::DisplayObjectContainer>& root);

  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;

  const std::shared_ptr<rt::Sprite>& layer() const { return layer_; }
  // The names of the screens it registered, in order of creation.
  const std::vector<std::string>& regList() const { return regList_; }
  // Null until the first DATA_LOADING.
  const rt::DisplayObjectPtr& cover() const { return cover_; }

 private:
  void show(const rt::Notification& note);
  void loaded(const std::string& name);
  void hide(const std::string& name);
  void showMsg(const std::string& text);
  void loading(bool on);
  void exitLogin();
  std::shared_ptr<UIBase> screen(const std::string& name) const;
  void putOnTop(UIBase& screen);
  // Pointer input of every container on the layer but `except`; no grey.
  void setChildrenInput(bool on, const rt::DisplayObject* except);
  double stageWidth() const;
  double stageHeight() const;

  std::shared_ptr<rt::Sprite> layer_;
  std::vector<std::string> regList_;
  rt::DisplayObjectPtr cover_;
  bool coverWanted_ = false;
  std::shared_ptr<const rt::uipkg::Package> appArt_;
};
