#pragma once
// The company's ended shelf sales and cinema showings with what each earned; its one button
// collects the gains and removes the records from the player model.

#include <memory>
#include <vector>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"
#include "kx/util/PageUtil.h"
#include "kx/view/ui/goods/UISalesResultsList.h"

class UserProxy;

class UISalesResults : public UIBase {
 public:
  static constexpr const char* NAME = "UISalesResults";
  static constexpr const char* FILE_NAME = "sales_results";

  // The screen's data: the ended records in the opener's order, each a
  // std::shared_ptr<FilmProduceSellVO> or std::shared_ptr<FilmBroadcastSellVO> of the model.
  using Records = std::vector<rt::Any>;

  UISalesResults();

  Items<UISalesResultsList> itemsLine;
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>([this](UIButton&) { okHandler(); });
  Records removeList;
  std::shared_ptr<UserProxy> userProxy;

  const BindTable& bindTable() const override;
  void setData(rt::Any value) override;
  void onRegister() override;
  void update() override;

  const std::shared_ptr<Records>& records() const { return records_; }

 protected:
  void loadRhand() override;

 private:
  void list();
  void okHandler();
  void collect();

  std::shared_ptr<Records> records_ = std::make_shared<Records>();
  std::unique_ptr<PageUtil> pager_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
