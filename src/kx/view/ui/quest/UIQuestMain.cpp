/*
 * Each tab press rebuilds the panel: the details are blanked, the open quests of the tab's type
 * fill the rows, and the first of them is selected. Loading, update() and the quest-list
 * notification go through refresh(), which acts as a press on the first tab, so the chosen tab and
 * row do not survive them. The selected record drives the button: status 0 sends the accept call
 * and status 1 the finish call. The reply's content is ignored; it only causes another refresh.
 */
#include "kx/view/ui/quest/UIQuestMain.h"

#include "kx/base/net/AMFConnect.h"
#include "kx/control/UpdateUserCommand.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/util/QuestUtil.h"
#include "kx/util/AppUtil.h"
#include "kx/view/ui/quest/QuestDetails.h"
#include "kx/view/ui/quest/UIQuestAccept.h"
#include "runtime/core/Log.h"
#include "runtime/mvc/Facade.h"

namespace {

constexpr std::size_t kTabs = 3;

}  // namespace

UIQuestMain::UIQuestMain() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIQuestMain::bindTable() const {
  static const BindTable table = Binds<UIQuestMain>(UIBase::baseTable())
                                     .KX_BIND(itemsType)
                                     .KX_BIND(itemsItem)
                                     .KX_BIND(txtdescribe)
                                     .KX_BIND(txtFinish)
                                     .KX_BIND(btnOK)
                                     .KX_BIND(itemsLine)
                                     .KX_BIND(itemsTxt);
  return table;
}

UserProxy* UIQuestMain::user() {
  // The lookup is repeated until it succeeds and the result is then kept, so callers must still
  // handle null.
  if (!userProxy_ && facade()) userProxy_ = facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME);
  return userProxy_.get();
}

std::vector<std::string> UIQuestMain::listNotificationInterests() const {
  return {UpdateUserCommand::UPDATE_QUEST_LIST};
}

void UIQuestMain::handleNotification(const rt::Notification& note) {
  if (note.getName() == UpdateUserCommand::UPDATE_QUEST_LIST) refresh();
}

void UIQuestMain::loadRhand() {
  UIBase::loadRhand();
  // A tab carries the quest type it stands for, counted from 1: the tab at index 0 holds type 1.
  // itemsTypeHandler() reads the number back, so it has to be set before refresh() below.
  for (std::size_t i = 0; i < itemsType.size(); ++i) itemsType[i]->setData(rt::Value(static_cast<int>(i) + 1));
  labelTabs();
  refresh();
}

void UIQuestMain::labelTabs() {
  // Each frame of a tab has its own label field: written again whenever a tab changes frame.
  for (std::size_t i = 0; i < itemsType.size() && i < kTabs; ++i)
    itemsType[i]->setText(getLang("tab_" + std::to_string(i + 1)));
}

void UIQuestMain::update() { refresh(); }

void UIQuestMain::refresh() {
  if (!loaded() || itemsType.empty()) return;
  itemsTypeHandler(*itemsType[0]);
}

VOList<QuestVO> UIQuestMain::questsOfType(const VOList<QuestVO>& quests, int type) {
  VOList<QuestVO> out;
  for (const auto& q : quests) {
    if (!q) continue;
    const QuestDB* row = QuestDetails::row(q->quest_id);
    if (!row) {
      // One unknown quest empties the journal, as the game always did; say which one.
      rt::logLine("UITaskMain: quest " + std::to_string(q->quest_id) + " has no row in table quest");
      return {};
    }
    if (row->quest_type == type && q->status != 2) out.push_back(q);
  }
  return out;
}

void UIQuestMain::itemsTypeHandler(UIButton& tab) {
  for (const auto& t : itemsType) t->setSelected(t.get() == &tab);
  labelTabs();
  // Dropped before the list is built, so that a tab without quests leaves okHandler() nothing to
  // send.
  selected_.reset();
  txtdescribe->setText("");
  txtFinish->setText("");
  QuestDetails::clearSlots({itemsLine, itemsTxt});
  btnOK->setText(getLang("submit0"));
  btnOK->setEnable(false);
  UserProxy* u = user();
  VOList<QuestVO> quests = u ? questsOfType(u->questList, tab.data().value().toInt()) : VOList<QuestVO>{};
  for (std::size_t i = 0; i < itemsItem.size(); ++i) {
    UIButton& row = *itemsItem[i];
    // Spare rows lose their data as well as their text, so a press on one finds no quest. With 2
    // quests and 5 rows, the rows at index 2 to 4 are emptied; quests beyond the last row are not
    // listed.
    if (i >= quests.size()) {
      row.setData({});
      row.setText("");
      continue;
    }
    // questsOfType() returns only quests whose table row it found, which is why db is used below
    // without a test.
    const QuestDB* db = QuestDetails::row(quests[i]->quest_id);
    row.setData(rt::Any(quests[i]));
    row.setText(db->quest_name + "(" + QuestUtil::status(*quests[i]) + ")");
  }
  if (!quests.empty()) select(quests[0]);
}

void UIQuestMain::itemsItemHandler(UIButton& row) {
  if (auto q = row.data().get<QuestVO>()) select(q);
}

void UIQuestMain::select(const std::shared_ptr<QuestVO>& quest) {
  const QuestDB* row = QuestDetails::row(quest->quest_id);
  if (!row) return;
  selected_ = quest;
  QuestDetails::show(*quest, *row, *txtdescribe, *txtFinish, {itemsLine, itemsTxt});
  btnOK->setText(getLang("submit" + std::to_string(quest->status)));
  // Status 0 can be accepted at once; with another status the button stays off until the quest's
  // conditions are met.
  btnOK->setEnable(quest->status == 0 || QuestDetails::complete(*quest, *row));
}

void UIQuestMain::okHandler() {
  if (!selected_ || !AppUtil::AMF) return;
  const int status = selected_->status;
  if (status != 0 && status != 1) return;
  // Off while the request runs, so that a second press does not send it again; the refresh after
  // the reply sets the button anew.
  btnOK->setEnable(false);
  // alive_ dies with the panel, and the callback holds it only weakly: a reply that comes later
  // finds it expired and leaves `this` alone.
  std::weak_ptr<int> alive = alive_;
  AppUtil::AMF->open(status == 0 ? UIQuestAccept::ACCEPT : UIQuestAccept::FINISH, {rt::Value(selected_->quest_id)},
                     [this, alive](const rt::Value&) {
                       if (!alive.expired()) refresh();
                     });
}
