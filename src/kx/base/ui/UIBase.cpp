/*
 * Loads a screen's two files side by side and finishes the screen when both have arrived. The
 * constructor starts the loads, swfRhand and langRhand take the results in either order, and
 * oneLoaded counts them down to loadRhand, which binds the children and announces the screen.
 * Afterwards frame tasks share a single listener on the view, and onRemove undoes the binding
 * before the view is let go.
 */
#include "kx/base/ui/UIBase.h"

#include "kx/base/loader/KXLoader.h"
#include "kx/base/manage/ILoaderManager.h"
#include "kx/base/manage/LoadCache.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/mvc/Facade.h"

UIBase::UIBase(std::string baseName, std::string name) : KXMediator(std::move(name)), fileName(std::move(baseName)) {
  if (!AppUtil::load) return;
  // The callbacks may come after the screen is destroyed. alive_ dies with the screen, so an
  // expired pointer tells them not to touch it; shared_from_this() cannot serve, as no shared_ptr
  // owns the object during construction.
  std::weak_ptr<int> alive = alive_;
  AppUtil::load->loadSWF(
      VOUtil::getUIPath(fileName),
      [this, alive](const LoadVOPtr& vo) {
        if (!alive.expired()) swfRhand(vo);
      },
      [this, alive](const LoadVOPtr& vo) {
        if (!alive.expired()) AppUtil::log("UI package failed: " + (vo ? vo->url : fileName));
      });
  AppUtil::load->loadByteArray(
      VOUtil::getUILangPath(fileName),
      [this, alive](const LoadVOPtr& vo) {
        if (!alive.expired()) langRhand(vo);
      },
      [this, alive](const LoadVOPtr& vo) {
        if (!alive.expired()) AppUtil::log("language file failed: " + (vo ? vo->url : fileName));
      });
}

UIBase::~UIBase() = default;

const BindTable& UIBase::baseTable() {
  // Some packages have no close button of their own (a screen left by its own buttons).
  static const BindTable t = Binds<UIBase>().KX_BIND(btnClose3).optional();
  return t;
}

void UIBase::swfRhand(const LoadVOPtr& vo) {
  if (!vo || !vo->loader || !vo->loader->content) {
    // A package that cannot be drawn counts as one that failed to load.
    AppUtil::log("UI package without content: " + fileName);
    // Leaving without oneLoaded() keeps the count above 0, so loadRhand does not run and loaded()
    // stays false.
    return;
  }
  loader_ = vo->loader;
  setView(loader_->content);
  // Scaling writes to the view, so it has to follow setView.
  setScale(AppUtil::scale);
  oneLoaded();
}

void UIBase::langRhand(const LoadVOPtr& vo) {
  if (AppUtil::load) AppUtil::load->cache().removeCache(vo->url);
  if (AppUtil::lang) AppUtil::lang->add(fileName, vo->text());
  oneLoaded();
}

void UIBase::oneLoaded() {
  // loads_ goes from 2 to 1 with the first file and to 0 with the second, whichever that is.
  if (--loads_ == 0) {
    loaded_ = true;
    loadRhand();
  }
}

void UIBase::bind() {
  // Releases the earlier controls first, so binding again does not leave two sets on one view.
  VOUtil::destory(builderList_);
  builderList_.clear();
  VOUtil::builder(content(), *this, builderList_, fileName);
}

void UIBase::loadRhand() {
  bind();
  if (rt::Facade* f = framework())
    f->sendNotification(Notis::UI_LOADED, rt::Any(std::static_pointer_cast<UIBase>(shared_from_this())),
                        getMediatorName());
  btnClose3->setText("@ui.btnClose");
}

double UIBase::frameWidth() const {
  // A declared stage width of 600 at a scale of 1.5 gives 900.
  return loader_ && loader_->package && content() ? loader_->package->stageWidth * content()->scaleX() : 0;
}

double UIBase::frameHeight() const {
  return loader_ && loader_->package && content() ? loader_->package->stageHeight * content()->scaleY() : 0;
}

std::string UIBase::getLang(std::string_view key, const std::vector<rt::Value>& args) const {
  // With the file name "system_tip" the key "title" becomes "@system_tip.title".
  return AppUtil::getLang("@" + fileName + "." + std::string(key), args);
}

void UIBase::btnCloseHandler(UIButton&) {
  if (rt::Facade* f = framework()) f->sendNotification(Notis::UI_HIDE, rt::Any(getMediatorName()));
}

int UIBase::addFrameEvt(FrameTask task) {
  // Ids start at 1, and one listener serves all tasks.
  int id = ++nextTask_;
  frameTasks_.emplace_back(id, std::move(task));
  if (!frameListener_ && content())
    frameListener_ = addEvent(rt::Event::ENTER_FRAME, [this](rt::Event&) { runFrame(); });
  return id;
}

void UIBase::removeFrameEvt(int id) {
  std::erase_if(frameTasks_, [id](const auto& t) { return t.first == id; });
  if (frameTasks_.empty() && frameListener_) {
    removeEvent(rt::Event::ENTER_FRAME, frameListener_);
    frameListener_ = 0;
  }
}

void UIBase::runFrame() {
  // A copy: a task may add or remove tasks.
  auto tasks = frameTasks_;
  // Finished tasks are dropped by id, since positions in the real list may have shifted meanwhile.
  for (const auto& [id, task] : tasks)
    if (task && task()) removeFrameEvt(id);
}

void UIBase::onRemove() {
  VOUtil::destory(builderList_);
  builderList_.clear();
  // Needs the view, so it comes before the base's onRemove, which lets the view go.
  removeParent();
  frameTasks_.clear();
  frameListener_ = 0;
  KXMediator::onRemove();
}
