#pragma once
// The one shared dialog behind AppUtil::showMsg (a message with one close button) and
// AppUtil::showConfirm (two buttons). Each request replaces the content, the labels and the
// callbacks, also while an earlier request is on screen.

#include <memory>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"
#include "kx/util/DialogRecord.h"

class Backdrop;

class UIShowTip : public UIBase {
 public:
  static constexpr const char* NAME = "UIShowTip";
  static constexpr const char* FILE_NAME = "system_tip";

  UIShowTip();

  std::shared_ptr<UIText> txtContent = std::make_shared<UIText>();
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>([this](UIButton&) { okHandler(); });
  std::shared_ptr<UIButton> btnClose = std::make_shared<UIButton>([this](UIButton&) { closeHandler(); });
  // The callbacks of the current request: the record's rhand and rhand2.
  DialogRecord::Handler rhand;
  DialogRecord::Handler fhand;

  const BindTable& bindTable() const override;
  // None hides the dialog; a record shows it and applies its texts and buttons.
  void setData(rt::Any value) override;
  void loadRhand() override;
  void update() override;
  void btnCloseHandler(UIButton& button) override;

 private:
  // Dims the whole stage behind the dialog, without taking the pointer from what lies there.
  void dimBehind();
  void apply();
  void okHandler();
  void closeHandler();
  void answer(const DialogRecord::Handler& callback);
  rt::Any self();
  std::shared_ptr<Backdrop> dim_;
};
