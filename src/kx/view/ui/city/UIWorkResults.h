#pragma once
// The results inbox: the latest due results of part-time jobs, talent searches and CD burns,
// paged over its rows. Hiding it marks every due result read, locally and on the server.

#include <memory>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/VOList.h"
#include "kx/proxy/vo/ResultVO.h"
#include "kx/util/PageUtil.h"
#include "kx/view/ui/city/UIWorkResultsItem.h"

class UserProxy;

class UIWorkResults : public UIBase {
 public:
  static constexpr const char* NAME = "UIWorkResults";
  static constexpr const char* FILE_NAME = "work_results";
  static constexpr const char* READ_RESULT = "Vr_result.read_result";

  UIWorkResults();

  Items<UIWorkResultsItem> itemsLine;
  std::shared_ptr<UIButton> btnUp = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnDown = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtPage = std::make_shared<UIText>();

  const BindTable& bindTable() const override;
  void update() override;
  void hide() override;

  // Marks every result due at `serverMs` read and tells whether there was one.
  static bool markDueRead(const VOList<ResultVO>& results, std::int64_t serverMs);

 private:
  UserProxy* user();

  std::shared_ptr<UserProxy> userProxy_;
  std::shared_ptr<VOList<ResultVO>> shown_ = std::make_shared<VOList<ResultVO>>();
  std::unique_ptr<PageUtil> pageUtil_;
};
