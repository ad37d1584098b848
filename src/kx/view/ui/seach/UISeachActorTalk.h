#pragma once
// The negotiation with an actor a search found: the actor's values, the fee or the liked items
// and the prestige asked, and the signing on the server.

#include <memory>
#include <string>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIStar.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/ActorDB.h"
#include "kx/proxy/vo/SearchVO.h"

// The dialog's data: the search and the found actor's table row.
struct SeachTalkData {
  std::shared_ptr<SearchVO> search;
  std::shared_ptr<ActorDB> actor;
};

class UISeachActorTalk : public UIBase {
 public:
  static constexpr const char* NAME = "UISeachActorTalk";
  static constexpr const char* FILE_NAME = "seach_actor_talk";

  UISeachActorTalk();

  std::shared_ptr<UIImage> imgHead = std::make_shared<UIImage>();
  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  std::shared_ptr<UIStar> mcStar = std::make_shared<UIStar>();
  Items<UIText> itemsTxt;
  Items<UIText> itemsElse;
  std::shared_ptr<UIButton> btnItem = std::make_shared<UIButton>([this](UIButton&) { openBag(); });
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>([this](UIButton&) { okHandler(); });

  const BindTable& bindTable() const override;
  void update() override;

  // The liked items as the third line names them: "name×count" joined by `separator`.
  static std::string likedText(const std::string& like, const std::string& separator);

 protected:
  void loadRhand() override;

 private:
  void setLine(std::size_t index, const std::string& text);
  void openBag();
  void okHandler();
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
