#pragma once
// A slot of a machine: empty (tap to place CDs) or one company's sale with its film and its
// live sold and remaining counts.

#include <functional>
#include <memory>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIStar.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/CDListSellVO.h"

class UICDSellItem : public UIBaseControl {
 public:
  static constexpr int GOODS_PICTURE = 2;

  std::shared_ptr<UIText> txtEmpy1 = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtEmpy2 = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtType1 = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtLevel1 = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtSell1 = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtCount1 = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtCmp1 = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtType = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  std::shared_ptr<UIStar> starLevel = std::make_shared<UIStar>();
  std::shared_ptr<UIText> txtCmp = std::make_shared<UIText>();
  std::shared_ptr<UIImage> image3 = std::make_shared<UIImage>();
  std::shared_ptr<UIText> txtSell = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtCount = std::make_shared<UIText>();

  // Asked once a sale's end has come (`past`: r < 0, else r = 0): true only the first time for
  // that sale and stage, so a server that still lists an ended sale is not asked again and again.
  std::function<bool(const CDListSellVO&, bool past)> claimEnd;

  const BindTable& bindTable() const override;
  void builder() override;
  void setData(rt::Any value) override;

  // The sale, or null for an empty slot or a row without data.
  std::shared_ptr<CDListSellVO> sale() const;
  bool empty() const;
  // Recomputes the live figures at `nowSeconds`; true when the sale's end asked for a refresh.
  bool update(double nowSeconds);

 private:
  void showFilled(bool filled);
};
