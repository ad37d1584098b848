#pragma once
// The staff roster: the company's directors, scenarists, actors and scouts by tab, each row
// with the person's figures and the dismiss button.

#include <memory>
#include <vector>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UITab.h"
#include "kx/base/ui/UIText.h"
#include "kx/util/PageUtil.h"
#include "kx/view/ui/personnel/UIPersonnelEmployeesItem.h"

class UserProxy;

class UIPersonnelEmployeesList : public UIBase {
 public:
  static constexpr const char* NAME = "UIEmployeesList";
  static constexpr const char* FILE_NAME = "employees_list";
  // Body: the tab index from 0 to press.
  static constexpr const char* UPDATE_DATA = "UIEmployeesList.UPDATE_DATA";
  static constexpr int TAB_DIRECTOR = 1;
  static constexpr int TAB_SCENARIST = 2;
  static constexpr int TAB_ACTOR = 3;
  static constexpr int TAB_SEARCHER = 4;

  UIPersonnelEmployeesList();

  Items<UITab> itemsType;
  Items<UIPersonnelEmployeesItem> itemsLine;
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();
  std::int32_t selectedType = TAB_ACTOR;

  const BindTable& bindTable() const override;
  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  void update() override;
  void itemsTypeHandler(UIButton& tab);

  // The records the tab lists, in the player model's order; none for another number.
  static std::vector<rt::Any> listed(const UserProxy& user, int tab);
  const std::shared_ptr<std::vector<rt::Any>>& shown() const { return shown_; }

 protected:
  void loadRhand() override;

 private:
  void press(int tab);

  std::shared_ptr<std::vector<rt::Any>> shown_ = std::make_shared<std::vector<rt::Any>>();
  std::unique_ptr<PageUtil> pager_;
};
