/*
 * Shows one dialog whose texts, buttons and callbacks come from a DialogRecord. setData may run
 * before the view is loaded, so apply runs there and again from loadRhand. The two-button answers
 * go through answer, which hides the dialog unless its handler made a new request; the close
 * button of a message takes its own path.
 */
#include "kx/view/ui/system/UIShowTip.h"

#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/type/Notis.h"
#include "kx/util/AppUtil.h"
#include "kx/view/layer/Backdrop.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"

UIShowTip::UIShowTip() : UIBase(FILE_NAME, NAME) {}

const BindTable& UIShowTip::bindTable() const {
  static const BindTable table =
      Binds<UIShowTip>(UIBase::baseTable()).KX_BIND(txtContent).KX_BIND(btnOK).KX_BIND(btnClose);
  return table;
}

rt::Any UIShowTip::self() { return rt::Any(std::static_pointer_cast<UIShowTip>(shared_from_this())); }

void UIShowTip::setData(rt::Any value) {
  UIBase::setData(value);
  auto record = value.get<DialogRecord>();
  if (!record) {
    setVisible(false);
    return;
  }
  setVisible(true);
  apply();
  rhand = record->rhand;
  fhand = record->rhand2;
}

void UIShowTip::apply() {
  auto record = data().get<DialogRecord>();
  if (!record) return;
  txtContent->setText(record->content);
  btnOK->setText(record->btn1);
  btnClose->setText(record->btn2);
  if (btnClose3) btnClose3->setText(record->btn3);
  const bool message = record->type == DialogRecord::MESSAGE;
  // A message shows only btnClose3; other types show the OK and close pair instead.
  btnOK->setVisible(!message);
  btnClose->setVisible(!message);
  if (btnClose3) btnClose3->setVisible(message);
}

void UIShowTip::loadRhand() {
  UIBase::loadRhand();
  apply();  // the record's labels win over the default close label
  dimBehind();
}

void UIShowTip::update() { dimBehind(); }

void UIShowTip::dimBehind() {
  auto view = container();
  if (!view) return;
  if (!dim_) {
    dim_ = std::make_shared<Backdrop>();
    dim_->setName("dim");
    // Index 0 puts the dimming behind the rest of the dialog.
    view->addChildAt(dim_, 0);
  }
  // The dialog is centred anew at every showing, and the stage may have changed size since.
  const rt::Stage* stage = view->stage();
  const double w = stage ? stage->stageWidth() : AppUtil::size.width;
  const double h = stage ? stage->stageHeight() : AppUtil::size.height;
  // A scale of 0 would divide by zero below, so it counts as 1.
  const double sx = view->scaleX() != 0 ? view->scaleX() : 1;
  const double sy = view->scaleY() != 0 ? view->scaleY() : 1;
  auto& g = dim_->graphics();
  g.clear();
  g.beginFill(0x000000, 0.45);
  // Undoes the view's own offset and scale, so the rectangle covers the stage: at x 100, scale 2
  // and stage width 1000 it starts at -50 and is 500 wide.
  g.drawRect(-view->x() / sx, -view->y() / sy, w / sx, h / sy);
  g.endFill();
}

void UIShowTip::okHandler() { answer(rhand); }

void UIShowTip::closeHandler() { answer(fhand); }

void UIShowTip::answer(const DialogRecord::Handler& callback) {
  auto handler = callback;  // the handler may make a new request, which replaces both
  auto answered = data().get<DialogRecord>();
  if (handler) handler(self());
  // A request made by the handler stays on screen; only the answered one goes.
  if (data().get<DialogRecord>() != answered) return;
  setVisible(false);
}

void UIShowTip::btnCloseHandler(UIButton&) {
  // Hiding is requested before the handler runs, so a dialog the handler asks for comes after it.
  // The handler is copied because such a request replaces rhand.
  AppUtil::send(Notis::UI_HIDE, rt::Value(NAME));
  auto handler = rhand;
  if (handler) handler(self());
}
