/*
 * Declares a paged screen that works on its own filtered list, so leaving busy scouts out does not
 * change the list in the user model.
 */
#pragma once
// The scout picker: the idle scouts, paged; a row becomes the launch screen's scout.

#include <memory>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/VOList.h"
#include "kx/proxy/vo/SearcherVO.h"
#include "kx/util/PageUtil.h"
#include "kx/view/ui/seach/UISeachSearcherItem.h"

class UISeachSearcher : public UIBase {
 public:
  static constexpr const char* NAME = "UISeachSearcher";
  static constexpr const char* FILE_NAME = "seach_searcher";

  UISeachSearcher();

  Items<UISeachSearcherItem> itemsList;
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();

  const BindTable& bindTable() const override;
  void update() override;
  void itemsListHandler(UISeachSearcherItem& row);

 protected:
  void loadRhand() override;

 private:
  // Shares the scout objects with the model; each update on a loaded screen clears and refills
  // this one list.
  std::shared_ptr<VOList<SearcherVO>> shown_ = std::make_shared<VOList<SearcherVO>>();
  // Null until the first update on a loaded screen, then replaced by each one.
  std::unique_ptr<PageUtil> pageUtil_;
};
