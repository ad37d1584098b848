#pragma once
// One item on the store's shelf or in an offer slot: its picture, name and price, the count to
// buy, the purchase with its confirmation, and the item tip.

#include <cstdint>
#include <memory>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/ItemDB.h"

class UIStoreItem : public UIBaseControl {
 public:
  static constexpr int MAX_COUNT_CHARS = 3;

  std::shared_ptr<UIText> txtCount = std::make_shared<UIText>();
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>([this](UIButton&) { confirmBuy(); });
  std::shared_ptr<UIText> txtMoney = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  std::shared_ptr<UIImage> image = std::make_shared<UIImage>();
  std::shared_ptr<UIButton> btnShow = std::make_shared<UIButton>([this](UIButton&) { showTip(); });

  const BindTable& bindTable() const override;
  void builder() override;
  // An item row, or nothing to hide the row.
  void setData(rt::Any value) override;

  std::shared_ptr<ItemDB> item() const { return data().get<ItemDB>(); }
  // What the count now in the field costs.
  std::int64_t total() const;

 private:
  void confirmBuy();
  void buy(const ItemDB& it, std::int64_t cost, const std::string& count);
  void showTip();
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
