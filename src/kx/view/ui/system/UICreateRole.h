#pragma once
// Role creation: a name, a sex and a head picture, whose number is also the background
// (origin) sent with the role.

#include <memory>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIMovieClip.h"
#include "kx/base/ui/UIText.h"
#include "kx/view/ui/system/NameInput.h"

class UICreateRole : public UIBase {
 public:
  static constexpr const char* NAME = "create_role";
  static constexpr const char* FILE_NAME = NAME;
  static constexpr int HEAD_MIN = 1;
  static constexpr int HEAD_MAX = 4;

  UICreateRole();

  std::shared_ptr<UIText> txtRole = std::make_shared<UIText>();
  Items<UIButton> itemsSex;
  std::shared_ptr<UIMovieClip> chooseMC = std::make_shared<UIMovieClip>();
  std::shared_ptr<UIButton> btnBigLeft = std::make_shared<UIButton>([this](UIButton&) { headStep(-1); });
  std::shared_ptr<UIButton> btnBigRight = std::make_shared<UIButton>([this](UIButton&) { headStep(1); });
  std::shared_ptr<UIImage> imgHead = std::make_shared<UIImage>();
  std::shared_ptr<UIText> txtBackground = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtMem = std::make_shared<UIText>();
  std::shared_ptr<UIButton> btnAuto = std::make_shared<UIButton>([this](UIButton&) { randomName(); });
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>([this](UIButton&) { create(); });
  int sex = -1;
  int imgPageIndex = HEAD_MIN;

  const BindTable& bindTable() const override;
  void itemsSexHandler(UIButton& button);
  void update() override;

 protected:
  void loadRhand() override;

 private:
  // The screen as a new player first sees it: the placeholder, sex 1, head 1.
  void begin();
  void headStep(int step);
  void randomName();
  void create();
  NameInput input_;
  bool fresh_ = false;  // begun by loadRhand, so the first showing need not begin again
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
