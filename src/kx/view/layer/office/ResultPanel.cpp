#include "kx/view/layer/office/ResultPanel.h"

#include "kx/base/ui/ScreenClass.h"
#include "kx/control/UpdateUserCommand.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/type/ResultStatus.h"
#include "kx/proxy/util/ModelClock.h"
#include "kx/util/AppUtil.h"
#include "kx/view/ui/city/UIWorkResults.h"
#include "runtime/mvc/Facade.h"

void ResultPanel::setViewComponent(rt::Any view) {
  UIBaseControl::setViewComponent(std::move(view));
  if (!content()) return;
  setFileName("ui");
  recount();
}

const BindTable& ResultPanel::bindTable() const {
  static const BindTable table = Binds<ResultPanel>().KX_BIND(txtResult).KX_BIND(btnResult);
  return table;
}

void ResultPanel::onRegister() {
  if (rt::Facade* f = facade()) userProxy = f->retrieveProxyAs<UserProxy>(UserProxy::NAME);
}

void ResultPanel::onRemove() {
  userProxy.reset();
  UIBaseControl::onRemove();
}

std::vector<std::string> ResultPanel::listNotificationInterests() const {
  return {UpdateUserCommand::UPDATE_RESULT_LIST, Notis::UPDATE_USER_INFO, UPDATE_ZERO};
}

void ResultPanel::handleNotification(const rt::Notification& note) {
  if (note.getName() == UPDATE_ZERO)
    showCount(0);
  else
    recount();
}

int ResultPanel::countDue(const VOList<ResultVO>& results, double serverSeconds) {
  int n = 0;
  for (const auto& r : results)
    if (r && r->event_time <= serverSeconds && r->result_status != ResultStatus::IS_RAED) ++n;
  return n;
}

void ResultPanel::recount() {
  if (!userProxy) return;
  showCount(countDue(userProxy->resultList, static_cast<double>(ModelClock::serverMs()) / 1000.0));
}

void ResultPanel::showCount(int n) {
  txtResult->setText(std::to_string(n));
  txtResult->setVisible(n > 0);
}

void ResultPanel::showInbox() {
  AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UIWorkResults>(), UIWorkResults::NAME);
}
