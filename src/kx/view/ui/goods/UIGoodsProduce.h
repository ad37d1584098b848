#pragma once
// The burning dialog: how many ordinary or HD CDs of one released film to burn, within the
// product department's room and the largest burn its writers allow.

#include <memory>
#include <string_view>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UITab.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/FilmVO.h"

class UserProxy;

class UIGoodsProduce : public UIBase {
 public:
  static constexpr const char* NAME = "UIGoodsProduce";
  static constexpr const char* FILE_NAME = "goods_produce";
  static constexpr int ORDINARY = 1;
  static constexpr int HD = 2;
  static constexpr int GUIDE_QUEST = 120105;  // the tutorial's burn ends at once

  UIGoodsProduce();

  Items<UITab> itemsCheck;
  std::shared_ptr<UIText> txtCount = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtMoney = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtMax = std::make_shared<UIText>();
  std::shared_ptr<UIText> labHas = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtHas = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtSell = std::make_shared<UIText>();
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>([this](UIButton&) { okHandler(); });
  std::shared_ptr<UIButton> btnClear = std::make_shared<UIButton>([this](UIButton&) { close(); });
  std::shared_ptr<UIButton> btnall4 = std::make_shared<UIButton>([this](UIButton&) { quick(0.25); });
  std::shared_ptr<UIButton> btnall2 = std::make_shared<UIButton>([this](UIButton&) { quick(0.5); });
  std::shared_ptr<UIButton> btnall = std::make_shared<UIButton>([this](UIButton&) { quick(1); });
  std::shared_ptr<UserProxy> userProxy;

  const BindTable& bindTable() const override;
  void itemsCheckHandler(UIButton& tab);
  void onRegister() override;
  void update() override;

  int selectedTab() const { return tab_; }
  std::shared_ptr<FilmVO> film() const { return data().get<FilmVO>(); }
  // The room left under the stock limit and the largest burn, on the chosen tab.
  int room() const;
  int largest() const;

  // A typed quantity as a whole number: unreadable or negative text is 1; a digit string too
  // long for 32 bits saturates rather than wrapping; then above `cap` becomes `cap`.
  static int readQuantity(std::string_view text, int cap);
  static int readWhole(std::string_view text);

 protected:
  void loadRhand() override;

 private:
  void labelTabs();
  void chooseTab(int tab);
  // Reads the field again and shows the quantity, its cost and the quick buttons.
  void recount();
  void setQuantity(int quantity);
  void quick(double share);
  void okHandler();
  void produceRhand(const rt::Value& reply);
  void instantEnd(int produceSn);
  void close();
  UserProxy* user();

  int tab_ = ORDINARY;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
