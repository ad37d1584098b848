#pragma once
// A vending machine of the mall: its popularity and filled slots, the company's own sales on it
// a page at a time, and the button to its shelf.

#include <memory>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/VOList.h"
#include "kx/proxy/vo/CDListVO.h"
#include "kx/proxy/vo/FilmProduceSellVO.h"
#include "kx/util/PageUtil.h"
#include "kx/view/ui/commercial/UISellPanel.h"

class UICDListItem : public UIBaseControl {
 public:
  // Closes the machine list; sent as a row opens its shelf.
  static constexpr const char* CLOSE_PANEL = "UICDListItem.CLOSE_PANEL";
  static constexpr int MACHINE_PICTURE = 3;

  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtHot = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtPeople = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtCount = std::make_shared<UIText>();
  std::shared_ptr<UIImage> image = std::make_shared<UIImage>();
  Items<UISellPanel> itemsType;
  std::shared_ptr<UIButton> btnLeft = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnRight = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>([this](UIButton&) { btnHandler(); });

  const BindTable& bindTable() const override;
  void builder() override;
  void setData(rt::Any value) override;
  void btnHandler();

  std::shared_ptr<CDListVO> machine() const { return data().get<CDListVO>(); }
  // The company's sales on this machine, in playerSellList order.
  static VOList<FilmProduceSellVO> ownSales(const VOList<FilmProduceSellVO>& sales, const CDListVO& machine);

 private:
  std::shared_ptr<VOList<FilmProduceSellVO>> own_ = std::make_shared<VOList<FilmProduceSellVO>>();
  std::unique_ptr<PageUtil> pager_;
};
