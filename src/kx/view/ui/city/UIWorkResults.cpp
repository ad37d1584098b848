/*
 * Fills the results inbox and settles what counts as read. An update filters the user's result
 * list into shown_ and pages the rows over it. Hiding works on the full resultList instead, so due
 * results beyond those displayed are marked too.
 */
#include "kx/view/ui/city/UIWorkResults.h"

#include "kx/base/net/AMFConnect.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/ResultStatus.h"
#include "kx/proxy/util/ModelClock.h"
#include "kx/proxy/util/WorkResultUtil.h"
#include "kx/util/AppUtil.h"
#include "kx/view/layer/office/ResultPanel.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/mvc/Facade.h"

UIWorkResults::UIWorkResults() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIWorkResults::bindTable() const {
  static const BindTable table =
      Binds<UIWorkResults>(UIBase::baseTable()).KX_BIND(itemsLine).KX_BIND(btnUp).KX_BIND(btnDown).KX_BIND(txtPage);
  return table;
}

UserProxy* UIWorkResults::user() {
  if (!userProxy_ && facade()) userProxy_ = facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME);
  return userProxy_.get();
}

void UIWorkResults::update() {
  // Without a user proxy the list becomes empty, so no earlier results linger.
  UserProxy* u = user();
  *shown_ = u ? WorkResultUtil::getResultArr(u->resultList) : VOList<ResultVO>{};
  pageUtil_ = std::make_unique<PageUtil>(btnUp, btnDown, txtPage, itemsLine, DataList(shown_));
}

bool UIWorkResults::markDueRead(const VOList<ResultVO>& results, std::int64_t serverMs) {
  // Rounds down for negative times as well: -1 ms gives second -1, where plain division would give
  // 0 and make a result of second 0 due too early.
  const std::int64_t nowSec = serverMs >= 0 ? serverMs / 1000 : -((-serverMs + 999) / 1000);
  bool any = false;
  for (const auto& r : results) {
    if (!r || r->event_time > nowSec) continue;
    r->result_status = ResultStatus::IS_RAED;
    any = true;
  }
  return any;
}

void UIWorkResults::hide() {
  // Only a hiding the player saw counts: a request to hide an inbox not on screen marks nothing.
  auto view = content();
  if (!view || !view->parent()) return;
  UserProxy* u = user();
  // The server call is skipped when nothing was due; the local marking happens even without a
  // connection.
  if (u && markDueRead(u->resultList, ModelClock::serverMs()) && AppUtil::AMF) AppUtil::AMF->open(READ_RESULT);
  AppUtil::send(ResultPanel::UPDATE_ZERO);
}
