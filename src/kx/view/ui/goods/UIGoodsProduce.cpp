/*
 * Lets the player choose a kind and number of CDs to burn for one film and starts the run on the
 * server. update() picks the first tab, and chooseTab() works out the limits for it and fills the
 * fields. The quantity lives in the txtCount field itself: recount() reads it, limits it and
 * writes it back, and okHandler() reads it once more for the call. The reply becomes a run in the
 * shared player model, after which other screens are told and the dialog closes. During the
 * tutorial quest a second call ends that run at once and moves its CDs into stock.
 */
#include "kx/view/ui/goods/UIGoodsProduce.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "kx/base/net/AMFConnect.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/ProcessCheck.h"
#include "kx/proxy/util/QuestUtil.h"
#include "kx/util/AppUtil.h"
#include "kx/util/VOUtil.h"
#include "kx/view/ui/goods/UIGoodsList.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/mvc/Facade.h"

namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kBurnPerWriter = 400;
constexpr int kOrdinaryPrice = 1;
constexpr int kHdPrice = 100;
constexpr const char* kTimerUpdate = "TimerPanel.Update_Nenu";

}  // namespace

UIGoodsProduce::UIGoodsProduce() : UIBase(FILE_NAME, NAME) { lockOther = true; }

const BindTable& UIGoodsProduce::bindTable() const {
  static const BindTable table = Binds<UIGoodsProduce>(UIBase::baseTable())
                                     .KX_BIND(itemsCheck)
                                     .KX_BIND(txtCount)
                                     .KX_BIND(txtMoney)
                                     .KX_BIND(txtMax)
                                     .KX_BIND(labHas)
                                     .KX_BIND(txtHas)
                                     .KX_BIND(txtSell)
                                     .KX_BIND(btnOK)
                                     .KX_BIND(btnClear)
                                     .KX_BIND(btnall4)
                                     .KX_BIND(btnall2)
                                     .KX_BIND(btnall);
  return table;
}

void UIGoodsProduce::onRegister() {
  UIBase::onRegister();
  user();
}

// Finds the proxy on first use and keeps it. room() and largest() are const and read only the kept
// pointer, giving 0 without it, so chooseTab() calls this before them.
UserProxy* UIGoodsProduce::user() {
  if (!userProxy && facade()) userProxy = facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME);
  return userProxy.get();
}

void UIGoodsProduce::loadRhand() {
  UIBase::loadRhand();
  btnOK->setText(getLang("ok"));
  btnClear->setText(getLang("clear"));
  // Numbered from 1 so that a tab's number equals ORDINARY or HD.
  for (std::size_t i = 0; i < itemsCheck.size(); ++i) itemsCheck[i]->setData(rt::Value(static_cast<int>(i) + 1));
  labelTabs();
  txtCount->setEnableEdit(true);
  txtCount->addEvent(rt::KeyboardEvent::KEY_UP, [this](rt::Event&) { recount(); });
}

// Each update starts again from the first tab and so discards a typed quantity. A layout without
// tabs falls back to ordinary CDs.
void UIGoodsProduce::update() {
  if (!loaded()) return;
  if (!itemsCheck.empty()) {
    itemsCheck[0]->setSelected(true);
    itemsCheckHandler(*itemsCheck[0]);
  } else {
    chooseTab(ORDINARY);
  }
  int days = 0;
  if (auto f = film()) {
    // Whole days since the film was created: 200000 seconds is 2.31 days and shows as 2. A
    // creation time ahead of the server clock gives 0, not a negative number.
    const double since = AppUtil::severTime.seconds() - f->create_time;
    days = static_cast<int>(std::max(0.0, std::floor(since / kSecondsPerDay)));
  }
  txtSell->setText(getLang("sell_day", {days, ""}));
}

void UIGoodsProduce::itemsCheckHandler(UIButton& tab) {
  for (const auto& t : itemsCheck) t->setSelected(t.get() == &tab);
  labelTabs();
  // A tab number other than HD counts as ordinary, so tab_ only ever holds one of the two kinds.
  chooseTab(tab.data().value().toInt() == HD ? HD : ORDINARY);
}

// Each frame of a tab has its own label field, so a tab that turns is labelled again.
void UIGoodsProduce::labelTabs() {
  for (std::size_t i = 0; i < itemsCheck.size(); ++i) itemsCheck[i]->setText(getLang("check_" + std::to_string(i + 1)));
}

int UIGoodsProduce::room() const {
  if (!userProxy) return 0;
  const UserProxy& u = *userProxy;
  // The subtraction is done in 64 bits and then clamped, so extreme limits cannot wrap around to a
  // false room.
  const std::int64_t left = tab_ == ORDINARY ? std::int64_t{u.makeGoodsMax()} - u.makingGoodsCount()
                                             : std::int64_t{u.makeHightGoodsMax()} - u.makingHightGoodsCount();
  return static_cast<int>(
      std::clamp<std::int64_t>(left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int UIGoodsProduce::largest() const {
  if (!userProxy) return 0;
  // Ordinary burns grow with the writers: 3 writers allow 3 * 400 = 1200. For HD it is the
  // department's whole HD limit, whatever is already being made.
  return tab_ == ORDINARY ? userProxy->cdWriterCount() * kBurnPerWriter : userProxy->makeHightGoodsMax();
}

void UIGoodsProduce::chooseTab(int tab) {
  // The tab is stored first because room(), largest() and the price in setQuantity() all depend on
  // it.
  tab_ = tab;
  user();
  labHas->setText(getLang(tab_ == ORDINARY ? "has1" : "has2"));
  txtHas->setText(std::to_string(room()));
  txtMax->setText(std::to_string(largest()));
  // Offers the most that both limits allow: a room of 500 and a largest burn of 1200 start the
  // field at 500. recount() then labels the quick buttons for this tab.
  setQuantity(std::min(room(), largest()));
  recount();
}

// Blanks around the text and one leading sign are dropped before the digits are read. " +12 "
// gives 12, "-5", "12a" and an empty field give 1, and "0" or "-0" gives 0.
int UIGoodsProduce::readWhole(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return 1;
  std::int64_t n = 0;
  constexpr std::int64_t kMax = std::numeric_limits<int>::max();
  for (char c : text) {
    if (c < '0' || c > '9') return 1;
    // Capping at every digit keeps n within 32 bits before the next multiplication, so n * 10 + 9
    // always fits in 64 bits however long the text is.
    n = std::min(kMax, n * 10 + (c - '0'));
  }
  return negative && n > 0 ? 1 : static_cast<int>(n);
}

int UIGoodsProduce::readQuantity(std::string_view text, int cap) { return std::min(readWhole(text), cap); }

// Runs after each key release and writes the limited number back into the field, so 900 typed
// against a limit of 500 turns into 500.
void UIGoodsProduce::recount() {
  const int cap = std::min(room(), largest());
  setQuantity(readQuantity(txtCount->text(), cap));
  const int most = largest();
  // The labels are shares of the largest burn, rounded down: 1200 gives 300, 600 and 1200. The
  // shares must match those the buttons pass to quick().
  const std::pair<UIButton*, double> quickButtons[] = {{btnall4.get(), 0.25}, {btnall2.get(), 0.5}, {btnall.get(), 1}};
  for (auto [button, share] : quickButtons)
    button->setText(getLang("max", {static_cast<int>(std::floor(most * share))}));
}

void UIGoodsProduce::setQuantity(int quantity) {
  txtCount->setText(std::to_string(quantity));
  // Widened before multiplying, since a large HD quantity times 100 can exceed 32 bits. 50 HD CDs
  // cost 5000.
  const std::int64_t cost = std::int64_t{quantity} * (tab_ == ORDINARY ? kOrdinaryPrice : kHdPrice);
  txtMoney->setText(std::to_string(cost));
}

void UIGoodsProduce::quick(double share) { setQuantity(static_cast<int>(std::floor(largest() * share))); }

void UIGoodsProduce::okHandler() {
  UserProxy* u = user();
  auto f = film();
  if (!u || !f) return;
  // Each run takes one writer, so with 3 writers a fourth run is refused here, before the server
  // is asked.
  if (static_cast<int>(u->filmProduceList.size()) >= u->cdWriterCount()) {
    AppUtil::send(Notis::UI_SHOW_MSG, rt::Value(getLang("errer")));
    return;
  }
  if (ProcessCheck::full(*u)) {
    AppUtil::send(Notis::UI_SHOW_MSG, rt::Value(AppUtil::getLang(ProcessCheck::FULL)));
    return;
  }
  if (!AppUtil::AMF) return;
  // The dialog can be gone before the reply comes; the handler then does nothing, because alive_
  // has expired with it.
  std::weak_ptr<int> alive = alive_;
  AppUtil::AMF->open(tab_ == ORDINARY ? "Vr_film.produce_ordinary_cd" : "Vr_film.produce_paramount_cd",
                     {f->film_sn, readWhole(txtCount->text())}, [this, alive](const rt::Value& reply) {
                       if (!alive.expired()) produceRhand(reply);
                     });
}

void UIGoodsProduce::produceRhand(const rt::Value& reply) {
  UserProxy* u = user();
  if (!u) return;
  auto run = std::make_shared<FilmProduceVO>(VOUtil::getVO<FilmProduceVO>(reply));
  u->filmProduceList.push_back(run);
  // The runs changed: the list under the dialog turns this film's burn button off and the hub
  // counts the CDs being burnt, as they do for every other change of the runs.
  AppUtil::send(UIGoodsList::UPDATE_DATA);
  if (QuestUtil::currentQuest(u->questList) == GUIDE_QUEST && AppUtil::AMF) {
    // The number is copied for the later reply, when the run is looked up again in the model,
    // because the list may have changed by then.
    const int sn = run->produce_sn;
    std::weak_ptr<int> alive = alive_;
    AppUtil::AMF->open(
        "Vr_film.clean_film_produce_status_time", {sn},
        [this, alive, sn](const rt::Value&) {
          if (!alive.expired()) instantEnd(sn);
        },
        {}, false);
  } else {
    AppUtil::send(kTimerUpdate);
  }
  close();
}

// Ends a run in the model: takes it off the list and adds its CDs to the film's stock of the same
// kind. A number no longer in the list changes no stock, but the notes are still sent.
void UIGoodsProduce::instantEnd(int produceSn) {
  UserProxy* u = user();
  if (!u) return;
  auto& runs = u->filmProduceList;
  auto it = std::find_if(runs.begin(), runs.end(), [&](const auto& r) { return r->produce_sn == produceSn; });
  if (it != runs.end()) {
    // Keeps the run alive past the erase, which invalidates the iterator and may drop the last
    // other reference, while its fields are still needed below.
    std::shared_ptr<FilmProduceVO> run = *it;
    runs.erase(it);
    for (const auto& f : u->filmList) {
      if (f->film_sn != run->film_sn) continue;
      std::int32_t& stock = run->produce_type == ORDINARY ? f->ordinary_quantity : f->paramount_quantity;
      // Adds in 64 bits and clamps, so a very large stock stops at the 32-bit limit instead of
      // wrapping.
      stock = static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{stock} + run->produce_quantity,
                                                                 std::numeric_limits<std::int32_t>::min(),
                                                                 std::numeric_limits<std::int32_t>::max()));
      break;
    }
  }
  // Sent after the stock has changed, so that listeners read the new numbers.
  AppUtil::send(kTimerUpdate);
  AppUtil::send(UIGoodsList::UPDATE_DATA);
}

void UIGoodsProduce::close() { AppUtil::send(Notis::UI_HIDE, rt::Value(NAME)); }
