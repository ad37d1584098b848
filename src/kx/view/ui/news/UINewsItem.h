#pragma once
// One news in detail: its title, description, and the lines of when it dates from, how far it
// reaches and what it does.

#include <memory>
#include <string>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/NewsDB.h"
#include "kx/proxy/vo/NewsVO.h"

class UINewsItem : public UIBase {
 public:
  static constexpr const char* NAME = "UINewsItem";
  static constexpr const char* FILE_NAME = "news_children";

  UINewsItem();

  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtContent = std::make_shared<UIText>();
  Items<UIText> itemsType;

  const BindTable& bindTable() const override;
  // A NewsVO; anything else shows empty texts.
  void setData(rt::Any value) override;

  // The effect text with every "{0}" filled; a text without one stands unchanged.
  static std::string effectText(std::string description, const std::string& param);

 protected:
  void loadRhand() override;

 private:
  void showNews();
};
