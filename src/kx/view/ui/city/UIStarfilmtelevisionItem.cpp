/*
 * Shows one job per row and opens the set-up screen for it, provided an actor is free to work. The
 * check is made at the press and not while drawing, so the button stays enabled and a message
 * explains a refusal.
 */
#include "kx/view/ui/city/UIStarfilmtelevisionItem.h"

#include <algorithm>
#include <string>

#include "kx/base/KXFacade.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/ActorStatus.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/ActorUtil.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/ui/city/UIStartWorkSet.h"
#include "runtime/mvc/Facade.h"

const BindTable& UIStarfilmtelevisionItem::bindTable() const {
  static const BindTable table =
      Binds<UIStarfilmtelevisionItem>().KX_BIND(image).KX_BIND(txtName).KX_BIND(txtCount).KX_BIND(btnStartWork);
  return table;
}

void UIStarfilmtelevisionItem::builder() {
  UIBaseControl::builder();
  btnStartWork->setText(getLang("txtBtn"));
}

void UIStarfilmtelevisionItem::setData(rt::Any value) {
  UIBaseControl::setData(std::move(value));
  auto work = data().get<WorkDB>();
  setVisible(work != nullptr);
  if (!work) return;
  // The picture is keyed by id and type together: job 12 of type 2 asks for "12_2".
  image->setWork(std::to_string(work->work_id) + "_" + std::to_string(work->work_type));
  txtName->setText(Lang::plain(work->work_name));
  std::string lines;
  for (const std::string& line : work->descriptionLines()) {
    // The break goes in front of each further line, so the text does not end in an empty line.
    if (!lines.empty()) lines += "\n";
    lines += line;
  }
  txtCount->setText(Lang::plain(lines));
}

void UIStarfilmtelevisionItem::startWork() {
  auto work = data().get<WorkDB>();
  if (!work) return;
  auto user = AppUtil::facade ? AppUtil::facade->retrieveProxyAs<UserProxy>(UserProxy::NAME) : nullptr;
  // Null entries are skipped, and a missing user counts as having no idle actor. This is the same
  // status test the picker uses to build its list.
  const bool idle = user && std::any_of(user->actorList.begin(), user->actorList.end(), [](const auto& a) {
                      return a && ActorUtil::getStatus(*a) == ActorStatus::NORMAL;
                    });
  if (!idle) {
    AppUtil::send(Notis::UI_SHOW_MSG, rt::Value(getLang("tip")));
    return;
  }
  // The job is copied into the message, so paging this row to another job does not affect the
  // opened screen.
  AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UIStartWorkSet>(rt::Any::of(*work)), UIStartWorkSet::NAME);
}
