#pragma once
// The studio's actor picker: the idle actors in list order, each row with the five figures of
// the skill the job trains. Choosing one closes it.

#include <memory>
#include <vector>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/VOList.h"
#include "kx/proxy/vo/ActorVO.h"
#include "kx/util/PageUtil.h"
#include "kx/view/ui/city/UISelectedFilmTelevisionItem.h"

class UserProxy;

class UISelectedFilmTelevision : public UIBase {
 public:
  static constexpr const char* NAME = "UISelectedFilmTelevision";
  static constexpr const char* FILE_NAME = "selectedfilmtelevision";

  UISelectedFilmTelevision();

  std::shared_ptr<UIImage> image = std::make_shared<UIImage>();
  Items<UISelectedFilmTelevisionItem> itemsLine;
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();

  const BindTable& bindTable() const override;
  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  void update() override;

 private:
  std::shared_ptr<VOList<ActorVO>> shown_ = std::make_shared<VOList<ActorVO>>();
  std::unique_ptr<PageUtil> pageUtil_;
};
