#pragma once
// The newspaper: the first of the player's current news as the headline with its description,
// the next seven as buttons, each opening the news in detail. The issue number is the game day
// the paper was first opened on.

#include <memory>
#include <string>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"

class UINewsMain : public UIBase {
 public:
  static constexpr const char* NAME = "UINewsMain";
  static constexpr const char* FILE_NAME = "news_main";
  // Buttons of the other news that are ever filled, whatever the package holds.
  static constexpr std::size_t OTHER_NEWS = 7;

  UINewsMain();

  std::shared_ptr<UIButton> btnFrist = std::make_shared<UIButton>([this](UIButton& b) { itemsButtonHandler(b); });
  std::shared_ptr<UIText> txtContent = std::make_shared<UIText>();
  Items<UIButton> itemsButton;
  std::shared_ptr<UIText> txtPress = std::make_shared<UIText>();

  const BindTable& bindTable() const override;
  void update() override;
  // A news button carries its NewsVO; one without shows nothing.
  void itemsButtonHandler(UIButton& button);

 protected:
  void loadRhand() override;

 private:
  void showNews();
};
