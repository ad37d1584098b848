#pragma once
// The actor sheet, shared by the whole game: the attributes on the left page, the learned
// talents on the right, and the way to the biography.

#include <memory>
#include <string>
#include <vector>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIMovieClip.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/ActorVO.h"
#include "kx/util/DragPageUtil.h"
#include "kx/view/ui/star/UIActorItem.h"

class UICheckActorDetailed : public UIBase {
 public:
  static constexpr const char* NAME = "UICheckActorDetailed";
  static constexpr const char* FILE_NAME = "role_main";
  static constexpr int LINES = 24;

  UICheckActorDetailed();

  // Left page.
  std::shared_ptr<KXMediator> bg = std::make_shared<KXMediator>();
  Items<UIText> itemsType;
  std::shared_ptr<UIImage> image = std::make_shared<UIImage>();
  std::shared_ptr<UIMovieClip> expMc = std::make_shared<UIMovieClip>();
  std::shared_ptr<UIMovieClip> powerMc = std::make_shared<UIMovieClip>();
  std::shared_ptr<UIButton> lifeBtn = std::make_shared<UIButton>([this](UIButton&) { openLife(); });
  // Right page.
  Items<UIActorItem> itemsLine;
  std::unique_ptr<DragPageUtil> dragPage;
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtTip = std::make_shared<UIText>();
  // The misspelt name is the one the tutorial guide presses.
  std::shared_ptr<UIButton> btnLeft = std::make_shared<UIButton>([this](UIButton&) { showLeft(); });
  std::shared_ptr<UIButton> btnRigth = std::make_shared<UIButton>([this](UIButton&) { showRight(); });

  const BindTable& bindTable() const override;
  // An actor record; a table row of the actor table is taken as the candidate it describes.
  void setData(rt::Any value) override;
  void update() override;

  const std::shared_ptr<ActorVO>& actor() const { return actor_; }
  // The 24 line texts for an actor, as the left page shows them.
  std::vector<std::string> lines(const ActorVO& a) const;
  void showLeft();
  void showRight();

 protected:
  void loadRhand() override;

 private:
  void fill();
  void openLife();
  void setLeftParts(bool shown);
  void setRightParts(bool shown);

  std::shared_ptr<ActorVO> actor_;
};
