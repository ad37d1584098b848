#pragma once
// The top bar of the game state: the company's figures, quotas and date over the office, the
// layer buttons, the shop and help buttons, and the icon bar, the actor strip, the countdown
// panel and the results badge bound from its own package. Runs the start-of-game checks once.

#include <memory>
#include <string>
#include <vector>

#include "kx/base/loader/LoadVO.h"
#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIImage.h"
#include "kx/base/ui/UIMovieClip.h"
#include "kx/base/ui/UIText.h"
#include "kx/view/layer/office/ActorIconPanel.h"
#include "kx/view/layer/office/MainIconPanel.h"
#include "kx/view/layer/office/ResultPanel.h"
#include "kx/view/layer/office/TimerPanel.h"

struct QuestVO;
class UserProxy;
namespace rt {
class DisplayObjectContainer;
}

class TopMediator : public UIBaseControl {
 public:
  static constexpr const char* PACKAGE = "top";
  static constexpr const char* SHOWDATA_MENU = "TopMediatoe.SHOWDATA_MENU";
  static constexpr const char* LEFT_SHOW_INFO = "UIBaseControl.LEFT_SHOW_INFO";
  static constexpr const char* UPDATE_TXT = "TopMediator.Update_Txt";

  // Loads the package once registered; its view goes on top of `parent` when it is in.
  explicit TopMediator(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
  ~TopMediator() override;

  std::shared_ptr<UserProxy> userProxy;
  double uiWdith = 0;
  double uiHeight = 0;
  std::shared_ptr<QuestVO> thisQuset;  // the tutorial's first quest while its prompt is open

  std::shared_ptr<UIText> txtMoney = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtGold = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtPrestige = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtCompany = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtComLevel = std::make_shared<UIText>();
  std::shared_ptr<UIImage> image = std::make_shared<UIImage>();
  std::shared_ptr<UIText> txtSeverTime = std::make_shared<UIText>();
  std::shared_ptr<UIText> leftPannel = std::make_shared<UIText>();
  std::shared_ptr<UIText> moneyTip = std::make_shared<UIText>();
  std::shared_ptr<UIButton> btnLeft = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnRight = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnStore = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnExplain = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnGamble = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnPay = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnWeibo = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnChat = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnBuyFilm = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnBuyWork = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnBuyHD = std::make_shared<UIButton>();
  std::shared_ptr<UIButton> btnShowVip = std::make_shared<UIButton>();
  std::shared_ptr<UIMovieClip> vip = std::make_shared<UIMovieClip>();
  std::shared_ptr<MainIconPanel> mainIconPanel = std::make_shared<MainIconPanel>();
  std::shared_ptr<ActorIconPanel> actorIconPanel = std::make_shared<ActorIconPanel>();
  std::shared_ptr<TimerPanel> timePanel = std::make_shared<TimerPanel>();
  std::shared_ptr<ResultPanel> mcResult = std::make_shared<ResultPanel>();

  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;
  void onRegister() override;
  void onRemove() override;

  // The package's view is in: binds it and runs the steps of the first showing.
  void install(const rt::DisplayObjectPtr& view, double packageWidth, double packageHeight);

  // Extra quota purchases allowed by the VIP level, for type 1 films, 2 jobs, 3 HD-CD placements.
  static int buyNumber(int vip, int type);

  void resize();
  void showFigures();
  void showQuotas();
  void startChecks();

  const BindTable& bindTable() const override;

 private:
  void swfRhand(const LoadVOPtr& vo);
  void showLevel();
  void showDepartment(const rt::Any& body);
  void layerButton(bool toFloor);
  void buyHandler(UIButton& button);
  void weiboHandler();
  void showTip(const char* text);
  void questPrompt(const std::shared_ptr<QuestVO>& quest, bool skipped);
  void checkResults();
  void storeSkip();

  std::weak_ptr<rt::DisplayObjectContainer> parent_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
