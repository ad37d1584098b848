#pragma once
// A film with ordinary CDs in stock, offered for a slot: its stock, dates and type, and the
// button that asks how many to place.

#include <memory>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIStar.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/FilmVO.h"

class UISellMyCDItem : public UIBaseControl {
 public:
  static constexpr int GOODS_PICTURE = 2;

  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  std::shared_ptr<UIStar> mcStar = std::make_shared<UIStar>();
  std::shared_ptr<UIImage> image = std::make_shared<UIImage>();
  std::shared_ptr<UIText> labQuality = std::make_shared<UIText>();
  Items<UIText> itemsType;
  Items<UIText> itemsTxt;
  std::shared_ptr<UIButton> btnSell = std::make_shared<UIButton>([this](UIButton&) { btnSellHandler(); });

  const BindTable& bindTable() const override;
  void builder() override;
  void setData(rt::Any value) override;
  void btnSellHandler();

  std::shared_ptr<FilmVO> film() const { return data().get<FilmVO>(); }
};
