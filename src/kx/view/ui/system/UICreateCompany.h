#pragma once
// Company creation: the company's name and its home city, shown beside the role as created.

#include <memory>
#include <optional>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/CityDB.h"
#include "kx/view/ui/system/NameInput.h"

class UserProxy;

class UICreateCompany : public UIBase {
 public:
  static constexpr const char* NAME = "create_company";
  static constexpr const char* FILE_NAME = NAME;
  // Fetches the start-of-game lists, with true: the game state follows.
  static constexpr const char* INIT_PLAYER_LIST = "InitPlayerListCommand";

  UICreateCompany();

  std::shared_ptr<UIText> txtComp = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtRole = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtSex = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtBackground = std::make_shared<UIText>();
  std::shared_ptr<UIImage> imgHead = std::make_shared<UIImage>();
  Items<UIButton> itemsCity;
  std::shared_ptr<UIText> txtCity = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtPeople = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtCityMem = std::make_shared<UIText>();
  std::shared_ptr<UIButton> btnAuto = std::make_shared<UIButton>([this](UIButton&) { randomCompany(); });
  std::shared_ptr<UIButton> btnCreate = std::make_shared<UIButton>([this](UIButton&) { create(); });
  std::optional<CityDB> selectedCityDB;
  std::shared_ptr<UserProxy> userProxy;

  const BindTable& bindTable() const override;
  void itemsCityHandler(UIButton& button);
  void onRegister() override;
  void update() override;

 protected:
  void loadRhand() override;

 private:
  // The screen as a new player first sees it: the first city, the placeholder, the role.
  void begin();
  void showRole();
  void randomCompany();
  void create();
  NameInput input_;
  bool fresh_ = false;  // begun by loadRhand, so the first showing need not begin again
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
