#pragma once
// A film with HD CDs in stock on the placement screen, with its button to place one.

#include <memory>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/FilmVO.h"

class UserProxy;

class UIHandlerplayItem : public UIBaseControl {
 public:
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>([this](UIButton&) { btnHand(); });
  std::shared_ptr<UIImage> image = std::make_shared<UIImage>();
  Items<UIText> itemsType;

  const BindTable& bindTable() const override;
  void builder() override;
  void setData(rt::Any value) override;
  void btnHand();

  // The placement refusal at the month's HD limit, or empty when one may be placed.
  static std::string refusal(const UserProxy& user);

  std::shared_ptr<FilmVO> film() const { return data().get<FilmVO>(); }
};
