#pragma once
// The pub's recommendations: one view per epic stage (6 to 9) featuring the city's candidate of
// highest growth, and the way to the stage's list.

#include <cstdint>
#include <memory>
#include <vector>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/ActorDB.h"

class UserProxy;

class UIPubRecommended : public UIBase {
 public:
  static constexpr const char* NAME = "UIPubRecommended";
  static constexpr const char* FILE_NAME = "recommended";
  static constexpr const char* GET_EPIC = "Vr_search.get_able_epic_actor";
  static constexpr int STAGES = 4;

  UIPubRecommended();

  Items<UIButton> itemsButton;
  std::shared_ptr<UIImage> image = std::make_shared<UIImage>();
  std::shared_ptr<UIText> txtTip = std::make_shared<UIText>();
  Items<UIText> itemsType;
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>([this](UIButton&) { btnOKHandler(); });

  const BindTable& bindTable() const override;
  void update() override;
  void itemsButtonHandler(UIButton& button);

  // The candidates of the stage view shown.
  const std::vector<ActorDB>& candidates() const { return candidates_; }

 protected:
  void loadRhand() override;

 private:
  UserProxy* user();
  int cityId() const;
  void fetch();
  void amfRhand(const rt::Value& reply);
  void showStage(int n);
  void btnOKHandler();

  std::shared_ptr<UserProxy> userProxy_;
  std::vector<ActorDB> candidates_;
  bool fetching_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
