#pragma once
// One released film of the goods list: its picture, name, stars and stock, and its burn and
// delete buttons.

#include <memory>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIStar.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/FilmVO.h"

class UserProxy;

class UIGoodsListItem : public UIBaseControl {
 public:
  static constexpr int GOODS_PICTURE = 2;  // a CD, the same for every film

  std::shared_ptr<UIImage> image = std::make_shared<UIImage>();
  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  std::shared_ptr<UIText> labQuality = std::make_shared<UIText>();
  std::shared_ptr<UIStar> mcStar = std::make_shared<UIStar>();
  Items<UIText> itemsType;
  Items<UIText> itemsTxt;
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>([this](UIButton&) { burn(); });
  std::shared_ptr<UIButton> btnDel = std::make_shared<UIButton>([this](UIButton&) { confirmDelete(); });

  const BindTable& bindTable() const override;
  void builder() override;
  void setData(rt::Any value) override;

  std::shared_ptr<FilmVO> film() const { return data().get<FilmVO>(); }

 private:
  void burn();
  void confirmDelete();
  void deleteFilm();
  static UserProxy* user();
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
