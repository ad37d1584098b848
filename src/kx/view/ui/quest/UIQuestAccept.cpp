/*
 * Offers one quest for acceptance or submission and carries the player's answer to the server.
 * Setting data, loading, updating and quest list changes all lead to refresh(), which redraws the
 * panel from the shared quest record and its table row. okHandler() picks the call by the quest's
 * status, and doneRhand() then raises that status, hides the panel and tells the screens the quest
 * used to close.
 */
#include "kx/view/ui/quest/UIQuestAccept.h"

#include "kx/base/net/AMFConnect.h"
#include "kx/control/UpdateUserCommand.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/ui/quest/QuestDetails.h"

UIQuestAccept::UIQuestAccept() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIQuestAccept::bindTable() const {
  static const BindTable table = Binds<UIQuestAccept>(UIBase::baseTable())
                                     .KX_BIND(txtTip)
                                     .KX_BIND(txtName)
                                     .KX_BIND(txtdescribe)
                                     .KX_BIND(txtFinish)
                                     .KX_BIND(btnOK)
                                     .KX_BIND(itemsLine)
                                     .KX_BIND(itemsTxt);
  return table;
}

std::vector<std::string> UIQuestAccept::listNotificationInterests() const {
  return {UpdateUserCommand::UPDATE_QUEST_LIST};
}

void UIQuestAccept::handleNotification(const rt::Notification& note) {
  // The record may have progressed in place, so the count and the button are worked out again
  // without new data being set.
  if (note.getName() == UpdateUserCommand::UPDATE_QUEST_LIST) refresh();
}

std::vector<std::string> UIQuestAccept::closeNotes(int questId) {
  switch (questId) {
    case 120101:
      return {"UISeachMain.COLSE_SEACHUI"};
    case 120102:
    case 120103:
    case 120104:
    case 120107:
      return {"UIPersonnel.CLOSE_MENU"};
    case 120105:
      return {"GAME_HOME_OFFICE_LAYER"};
    case 120106:
      return {"UIGoodsList_CLOSE_MENU", "GAME_HOME_OFFICE_LAYER"};
    case 120108:
      return {"UIPersonnel.CLOSE_MENU", "CityLayerMediator.CLOSE_MENU"};
    case 120109:
      return {"UIStarfilmtelevision.CLOSE_UI"};
    default:
      return {};
  }
}

void UIQuestAccept::setData(rt::Any value) {
  // The base class stores the value first, because quest() reads it back from data().
  UIBase::setData(std::move(value));
  setVisible(quest() != nullptr);
  refresh();
}

void UIQuestAccept::loadRhand() {
  UIBase::loadRhand();
  refresh();
}

void UIQuestAccept::update() {
  // The screen layer shows whatever it puts on top; without a quest there is nothing to offer.
  setVisible(quest() != nullptr);
  refresh();
}

void UIQuestAccept::refresh() {
  // Data may be set before the controls are loaded; loadRhand() calls this again once they are.
  if (!loaded()) return;
  auto q = quest();
  const QuestDB* row = q ? QuestDetails::row(q->quest_id) : nullptr;
  const QuestDetails::Slots slots{itemsLine, itemsTxt};
  if (!q || !row) {
    // Nothing to offer: a quest without its table row shows nothing.
    txtName->setText("");
    txtTip->setText("");
    txtdescribe->setText("");
    txtFinish->setText("");
    QuestDetails::clearSlots(slots);
    btnOK->setEnable(false);
    return;
  }
  txtName->setText(row->quest_name);
  txtTip->setText(getLang(q->status == 0 ? "txtTip1" : "txtTip2"));
  QuestDetails::show(*q, *row, *txtdescribe, *txtFinish, slots);
  // The caption key follows the status, so status 0 uses "submit0" and status 1 "submit1".
  btnOK->setText(getLang("submit" + std::to_string(q->status)));
  // A new quest can always be accepted, while a running one needs its exact count: 3 of 3 enables
  // the button, 2 of 3 does not.
  btnOK->setEnable(q->status == 0 || (q->status == 1 && QuestDetails::complete(*q, *row)));
}

void UIQuestAccept::okHandler() {
  auto q = quest();
  if (!q || (q->status != 0 && q->status != 1) || !AppUtil::AMF) return;
  // Disabled before the call goes out, so a second press does not repeat the request while the
  // reply is pending.
  btnOK->setEnable(false);
  const int before = q->status;
  // The callback holds the quest itself but only a weak mark of the panel. If the panel is
  // destroyed first, the mark expires and the reply is ignored instead of reaching a dead object.
  std::weak_ptr<int> alive = alive_;
  AppUtil::AMF->open(before == 0 ? ACCEPT : FINISH, {rt::Value(q->quest_id)},
                     [this, alive, q, before](const rt::Value&) {
                       if (!alive.expired()) doneRhand(q, before);
                     });
}

void UIQuestAccept::doneRhand(const std::shared_ptr<QuestVO>& quest, int statusBefore) {
  // The reply's update block may already have raised the status: raise it only from the
  // value it had before the call, so an accept never reads as a submission.
  if (quest->status == statusBefore) quest->status = statusBefore + 1;
  AppUtil::send(Notis::UI_HIDE, rt::Value(NAME));
  // The id comes from the quest that was sent, so the right screens close even if the panel has
  // been given another quest meanwhile.
  for (const std::string& note : closeNotes(quest->quest_id)) AppUtil::send(note);
}
