/*
 * Shows the office floor picture, whose doors open the hub screens. Registration starts the load,
 * and the finished art is placed, scaled, numbered and centred. A door hides the floor and asks
 * for its hub; the UI_HIDE of a hub brings the floor back.
 */
#include "kx/view/layer/office/CenterPresidentMediator.h"

#include <algorithm>

#include "kx/base/loader/KXLoader.h"
#include "kx/base/manage/ILoaderManager.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/util/VOUtil.h"
#include "kx/view/layer/office/LayerStage.h"
#include "kx/view/layer/office/TopMediator.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/uipkg/Package.h"

const std::vector<std::string>& CenterPresidentMediator::hubs() {
  // The order is the door order: door n opens entry n - 1, so moving a name changes which door
  // leads to it.
  static const std::vector<std::string> names = {"UIGoodsMain", "UIStarMain", "UIPersonnelMain", "UIFilmMain",
                                                 "UIPreMain"};
  return names;
}

CenterPresidentMediator::CenterPresidentMediator(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : parent_(parent) {}

const BindTable& CenterPresidentMediator::bindTable() const {
  static const BindTable table = Binds<CenterPresidentMediator>().KX_BIND(itemsLine);
  return table;
}

std::vector<std::string> CenterPresidentMediator::listNotificationInterests() const {
  return {Notis::RESIZE, Notis::UI_HIDE};
}

void CenterPresidentMediator::onRegister() {
  UIBaseControl::onRegister();
  load();
}

void CenterPresidentMediator::load() {
  if (!AppUtil::load) return;
  // The load may finish after this mediator has gone, so the callback checks the weak pointer
  // before it touches this.
  std::weak_ptr<KXMediator> weak = weak_from_this();
  AppUtil::load->loadSWF(VOUtil::getUIPath(PACKAGE), [this, weak](const LoadVOPtr& vo) {
    if (weak.expired() || !vo || !vo->loader || !vo->loader->content) return;
    swfRhand(vo->loader);
  });
}

void CenterPresidentMediator::swfRhand(const std::shared_ptr<KXLoader>& art) {
  auto parent = parent_.lock();
  // A package that comes in after the floor has gone stays out.
  if (!parent || !registered()) return;
  art_ = art;
  setView(art->content);
  setFileName("ui");
  setScale(AppUtil::scale);
  parent->addChild(content());
  if (art->package) {
    frameWidth_ = art->package->stageWidth;
    frameHeight_ = art->package->stageHeight;
  }
  // Doors count from 1, so the first item gets 1; itemsLineHandler reads this number back.
  for (size_t i = 0; i < itemsLine.size(); ++i) itemsLine[i]->setData(rt::Value(static_cast<int>(i + 1)));
  centre({});
}

void CenterPresidentMediator::centre(const rt::Any& stage) {
  if (!content()) return;
  const rt::Rect s = LayerStage::size(stage, content().get());
  // A frame 1000 wide at scale 0.8 covers 800, so on a stage 1200 wide it starts at x 200.
  setX((s.width - frameWidth_ * AppUtil::scale) / 2);
  setY((s.height - frameHeight_ * AppUtil::scale) / 2);
}

void CenterPresidentMediator::itemsLineHandler(UIButton& door) {
  const int n = door.data().value().toInt();
  const auto& names = hubs();
  // Door 4 passes and opens names[3], "UIFilmMain"; a number outside 1 to 5 is ignored.
  if (n < 1 || n > static_cast<int>(names.size())) return;
  AppUtil::send(Notis::UI_SHOW, rt::Any(), names[n - 1]);
  setVisible(false);
  // The president's office keeps the floor picture.
  if (n != 5) AppUtil::send(Notis::OFFICE_DPM_BD, rt::Value(n));
}

void CenterPresidentMediator::handleNotification(const rt::Notification& note) {
  if (note.getName() == Notis::RESIZE) {
    centre(note.getBody());
  } else if (note.getName() == Notis::UI_HIDE) {
    // Only a floor hidden earlier reacts, and below only to the name of a hub, so closing another
    // screen does not bring it back.
    if (!content() || visible()) return;
    const std::string name = note.getBody().value().toString();
    const auto& names = hubs();
    if (std::find(names.begin(), names.end(), name) == names.end()) return;
    setVisible(true);
    // The top bar's left panel shows the quotas again in place of the hub's lines.
    AppUtil::send(TopMediator::LEFT_SHOW_INFO);
  }
}

void CenterPresidentMediator::onRemove() {
  if (auto v = content(); v && v->parent()) v->parent()->removeChild(v.get());
  UIBaseControl::onRemove();
  // With the parent gone, swfRhand returns early for art that arrives later.
  parent_.reset();
}
