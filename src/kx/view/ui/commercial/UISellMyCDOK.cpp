/*
 * Turns the dialog's text field into a sale request. The update handler and the share buttons only
 * write numbers into txtCount, and btnOKHandler reads that text back, so typed and suggested
 * quantities pass the same check in quantity. The server's reply then goes to sellRhand, which
 * records the sale, announces it and hides the dialog.
 */
#include "kx/view/ui/commercial/UISellMyCDOK.h"

#include <algorithm>

#include "kx/base/net/AMFConnect.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/ShelfUtil.h"
#include "kx/util/AppUtil.h"
#include "kx/util/VOUtil.h"
#include "kx/view/ui/commercial/UICDSell.h"
#include "runtime/mvc/Facade.h"

UISellMyCDOK::UISellMyCDOK() : UIBase(FILE_NAME, NAME) { lockOther = true; }

const BindTable& UISellMyCDOK::bindTable() const {
  static const BindTable table = Binds<UISellMyCDOK>(UIBase::baseTable())
                                     .KX_BIND(txtMaxCount)
                                     .KX_BIND(txtCount)
                                     .KX_BIND(btn2)
                                     .KX_BIND(btn4)
                                     .KX_BIND(btnAll)
                                     .KX_BIND(btnOK)
                                     .KX_BIND(btnClear);
  return table;
}

void UISellMyCDOK::loadRhand() {
  UIBase::loadRhand();
  txtCount->setEnableEdit(true);
  btnOK->setText(getLang("btn_ok"));
}

void UISellMyCDOK::update() {
  auto f = film();
  // There is nothing to fill until the screen is loaded and a film has been set as its data.
  if (!loaded() || !f) return;
  const std::int32_t stock = f->ordinary_quantity;
  txtMaxCount->setText(std::to_string(stock));
  count = stock;
  txtCount->setText(std::to_string(count));
  btn2->setText(getLang("max", {stock / 2}));
  btn4->setText(getLang("max", {stock / 4}));
  btnAll->setText(getLang("max", {stock}));
}

// Integer division rounds down: with a count of 7 this writes 3 and the quarter button 1. With a
// count of 3 the quarter is 0, which OK refuses.
void UISellMyCDOK::btn2Handler() { txtCount->setText(std::to_string(count / 2)); }

void UISellMyCDOK::btn4Handler() { txtCount->setText(std::to_string(count / 4)); }

void UISellMyCDOK::btnAllHandler() {
  if (auto f = film()) count = f->ordinary_quantity;
  txtCount->setText(std::to_string(count));
}

// With a stock of 120, a typed 500 becomes 120 and 30 stays 30. A stock of 0 gives 0 for every
// input, so the caller's single test below 1 covers an empty stock too.
std::int32_t UISellMyCDOK::quantity(std::string_view typed, std::int32_t stock) {
  const std::int32_t n = ShelfUtil::readCount(typed);
  return n < 1 ? 0 : std::min(n, stock);
}

void UISellMyCDOK::btnOKHandler() {
  auto f = film();
  if (!f) return;
  const std::int32_t n = quantity(txtCount->text(), f->ordinary_quantity);
  if (n < 1) {
    AppUtil::send(Notis::UI_SHOW_MSG, rt::Value(getLang("error_count")));
    return;
  }
  count = n;
  std::shared_ptr<UICDSell> shelf;
  if (facade()) shelf = std::dynamic_pointer_cast<UICDSell>(facade()->retrieveMediator(UICDSell::NAME));
  // The target slot is looked up at the press, from the registered UICDSell. Without a machine or
  // a connection the press ends here silently and the dialog stays open.
  auto machine = shelf ? shelf->machine() : nullptr;
  if (!machine || !AppUtil::AMF) return;
  // The reply can arrive after this dialog is destroyed. The callbacks hold a bare this, so they
  // first test this weak handle, which expires together with the member alive_.
  std::weak_ptr<int> alive = alive_;
  AppUtil::AMF->open(
      "Vr_film.sell_film", {machine->buildingID, machine->shelf_id, f->film_sn, n},
      [this, alive](const rt::Value& reply) {
        if (!alive.expired()) sellRhand(reply);
      },
      [this, alive](const rt::Value&) {
        if (!alive.expired()) AppUtil::send(Notis::UI_SHOW_MSG, rt::Value(getLang("error_count")));
      });
}

// The new sale joins the player's list before UPDATE_DATA goes out, so a listener that rereads the
// list finds it there.
void UISellMyCDOK::sellRhand(const rt::Value& reply) {
  if (facade())
    if (auto user = facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME))
      user->playerSellList.push_back(std::make_shared<FilmProduceSellVO>(VOUtil::getVO<FilmProduceSellVO>(reply)));
  AppUtil::send(UICDSell::UPDATE_DATA);
  close();
}

void UISellMyCDOK::close() { AppUtil::send(Notis::UI_HIDE, rt::Value(NAME)); }
