/*
 * Declares the launch screen, which holds the three choices a search needs and passes them to the
 * server together. The choices are public fields, but the screen sets them through chooseType,
 * showStreet and showScout so that the text on screen matches them. Other screens change the
 * street and the scout by sending the two UPDATE notifications instead of calling in.
 */
#pragma once
// The talent search launch: a search type, the scout sent and the street searched, the cost
// and the time the scout's efficiency gives, and the start of the search on the server.

#include <memory>

#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/vo/SearchDB.h"
#include "kx/proxy/vo/SearchVO.h"
#include "kx/proxy/vo/SearcherVO.h"
#include "kx/proxy/vo/StreetDB.h"

// The header only points to the proxy, so a declaration is enough here.
class UserProxy;

class UISeachMain : public UIBase {
 public:
  static constexpr const char* NAME = "UISeachMain";
  static constexpr const char* FILE_NAME = "seach_main";
  static constexpr const char* COLSE_SEACHUI = "UISeachMain.COLSE_SEACHUI";
  // The body is a StreetDB; an empty body clears the place.
  static constexpr const char* UPDATE_LOCAL = "UISeachMainUPDATE_LOCAL";
  // The body is a SearcherVO; an empty body clears the scout.
  static constexpr const char* UPDATE_SEARCHER = "UISeachMainUPDATE_SEARCHER";
  static constexpr const char* SEARCH = "Vr_search.search";
  static constexpr const char* INSTANT = "Vr_search.clean_search_status_time";
  static constexpr int GUIDE_QUEST = 120100;  // the tutorial's search ends at once

  UISeachMain();

  Items<UIButton> itemsType;
  std::shared_ptr<UIText> txtTips = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtMoney = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtMoneyStr = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtTime = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtRole = std::make_shared<UIText>();
  std::shared_ptr<UIImage> imgHead = std::make_shared<UIImage>();
  Items<UIText> itemsTxt;
  std::shared_ptr<UIText> txtLocal = std::make_shared<UIText>();
  std::shared_ptr<UIButton> btnRole = std::make_shared<UIButton>([this](UIButton&) { openScouts(); });
  std::shared_ptr<UIButton> btnLocal = std::make_shared<UIButton>([this](UIButton&) { openPlaces(); });
  std::shared_ptr<UIButton> btnList = std::make_shared<UIButton>([this](UIButton&) { openResults(); });
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>([this](UIButton&) { okHandler(); });

  // These three are null until chosen, and okHandler needs all of them.
  std::shared_ptr<SearchDB> searchDB;
  std::shared_ptr<StreetDB> streetDB;
  std::shared_ptr<SearcherVO> searcherVO;

  const BindTable& bindTable() const override;
  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  void update() override;
  void itemsTypeHandler(UIButton& button);

  // Appends a started search, or refreshes the record of that serial the update block brought.
  static std::shared_ptr<SearchVO> keepSearch(UserProxy& user, const SearchVO& started);

 protected:
  void loadRhand() override;

 private:
  void firstShowing();
  void chooseType(UIButton& button);
  void showStreet(const std::shared_ptr<StreetDB>& street);
  void showScout(const std::shared_ptr<SearcherVO>& scout);
  void proposeScout();
  void openScouts();
  void openPlaces();
  void openResults();
  void okHandler();
  void startRhand(const rt::Value& reply);
  UserProxy* user();

  // Keeps the proxy alive behind the bare pointer that user returns.
  std::shared_ptr<UserProxy> userProxy_;
  // Set on the first update after loading and not reset, so the opening choices are made once per
  // screen object.
  bool filled_ = false;
  // Its value is unused; server callbacks hold it weakly to learn whether the screen still exists.
  // It must not be copied into anything that outlives the screen.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
