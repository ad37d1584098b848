#pragma once
// How many CDs of the chosen film to place in the slot: typed, or by the half, quarter and all
// buttons; confirming asks the server to start the sale.

#include <cstdint>
#include <memory>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/FilmVO.h"

class UISellMyCDOK : public UIBase {
 public:
  static constexpr const char* NAME = "UISellCDOK";
  static constexpr const char* FILE_NAME = "commercial_sell_cd_ok";

  UISellMyCDOK();

  std::shared_ptr<UIText> txtMaxCount = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtCount = std::make_shared<UIText>();
  std::shared_ptr<UIButton> btn2 = std::make_shared<UIButton>([this](UIButton&) { btn2Handler(); });
  std::shared_ptr<UIButton> btn4 = std::make_shared<UIButton>([this](UIButton&) { btn4Handler(); });
  std::shared_ptr<UIButton> btnAll = std::make_shared<UIButton>([this](UIButton&) { btnAllHandler(); });
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>([this](UIButton&) { btnOKHandler(); });
  std::shared_ptr<UIButton> btnClear = std::make_shared<UIButton>([this](UIButton&) { close(); });
  std::int32_t count = 0;

  const BindTable& bindTable() const override;
  void update() override;
  void btn2Handler();
  void btn4Handler();
  void btnAllHandler();
  void btnOKHandler();

  std::shared_ptr<FilmVO> film() const { return data().get<FilmVO>(); }
  // The quantity to ask for from the typed text: 0 (refused) below 1, at most the stock.
  static std::int32_t quantity(std::string_view typed, std::int32_t stock);

 protected:
  void loadRhand() override;

 private:
  void sellRhand(const rt::Value& reply);
  void close();

  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
