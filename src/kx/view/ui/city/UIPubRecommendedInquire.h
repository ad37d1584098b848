#pragma once
// The inquiry about an epic actor: the items of the actor's stage, locked where the bag lacks
// them, and the place the actor can be met once they are handed over.

#include <memory>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/util/PubUtil.h"
#include "kx/proxy/vo/ActorDB.h"

class UserProxy;

class UIPubRecommendedInquire : public UIBase {
 public:
  static constexpr const char* NAME = "UIPubRecommendedInquire";
  static constexpr const char* FILE_NAME = "inquireArtist";
  static constexpr const char* ASK = "Vr_search.ask";

  UIPubRecommendedInquire();

  std::shared_ptr<UIText> txtTip = std::make_shared<UIText>();
  Items<UIImage> itemsLine;
  Items<UIText> itemsTxt;
  Items<UIText> itemsType;
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>([this](UIButton&) { btnRhand(); });
  std::shared_ptr<UIButton> btnShop = std::make_shared<UIButton>([this](UIButton&) { btnShopRhand(); });

  const BindTable& bindTable() const override;
  void update() override;

  std::shared_ptr<ActorDB> actor() const { return data().get<ActorDB>(); }

 protected:
  void loadRhand() override;

 private:
  UserProxy* user();
  std::vector<PubUtil::Need> needs() const;
  void btnRhand();
  void amfHand();
  void btnShopRhand();

  std::shared_ptr<UserProxy> userProxy_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
