/*
 * Loads the bar's package when it is registered, puts its view into the parent and then redraws it
 * from UserProxy as notifications arrive. The path is onRegister, swfRhand, install; before
 * install has set the view, notifications are dropped, so install draws the figures and quotas
 * itself. The quota text and the department text share leftPannel, and the later one replaces the
 * earlier. The load callback checks alive_ and the dialog callbacks hold a weak pointer, because
 * both can be answered after the bar has been removed.
 */
#include "kx/view/layer/office/TopMediator.h"

#include <array>

#include "kx/base/API.h"
#include "kx/base/Edition.h"
#include "kx/base/loader/KXLoader.h"
#include "kx/base/manage/ILoaderManager.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/control/UpdateUserCommand.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/type/ResultStatus.h"
#include "kx/proxy/util/DepartmentUtil.h"
#include "kx/proxy/util/NewsUtil.h"
#include "kx/proxy/util/QuestUtil.h"
#include "kx/proxy/util/WorkResultUtil.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/util/Lang.h"
#include "kx/util/VOUtil.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/io/LocalStorage.h"
#include "runtime/kit/Url.h"
#include "runtime/mvc/Facade.h"
#include "runtime/uipkg/Package.h"

namespace {

// The quest that startChecks puts to the player as a question, ending the other checks for that
// start.
constexpr int kFirstQuest = 120100;

// Films, jobs and HD-CD placements purchasable at VIP levels 0 to 8; any other level none.
constexpr std::array<std::array<int, 3>, 9> kVipBuy{{
    {0, 0, 0},
    {1, 4, 1},
    {2, 6, 1},
    {3, 10, 2},
    {4, 14, 2},
    {5, 18, 3},
    {6, 24, 4},
    {7, 28, 5},
    {8, 30, 6},
}};

// Screens are opened by name through a notification, so their classes need not be included here.
void showScreen(const char* name, rt::Any data = {}) {
  AppUtil::send(Notis::UI_SHOW, ScreenClass::named(std::move(data)), name);
}

// "used/limit"; a level without limits shows the used count and an empty limit.
std::string usedOf(std::size_t used, const std::vector<int>& limits, std::size_t index) {
  // With used 3 and limits {5, 2}, index 0 gives "3/5", while index 2 is past the end and gives
  // "3/".
  std::string out = std::to_string(used) + "/";
  if (index < limits.size()) out += std::to_string(limits[index]);
  return out;
}

}  // namespace

TopMediator::TopMediator(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
  btnLeft->rhand = [this](UIButton&) { layerButton(false); };
  btnRight->rhand = [this](UIButton&) { layerButton(true); };
  btnStore->rhand = [](UIButton&) { showScreen("UIStoreMain"); };
  btnExplain->rhand = [](UIButton&) { showScreen("UIExplainPanel"); };
  btnGamble->rhand = [](UIButton&) { showScreen("UIGamble"); };
  btnPay->rhand = [](UIButton&) {
    if (AppUtil::api) AppUtil::api->showPay();
  };
  btnWeibo->rhand = [this](UIButton&) { weiboHandler(); };
  // One handler serves the three purchase buttons; install gives each the type number by which
  // buyHandler tells them apart.
  for (const auto& b : {btnBuyFilm, btnBuyWork, btnBuyHD}) b->rhand = [this](UIButton& button) { buyHandler(button); };
}

TopMediator::~TopMediator() = default;

std::vector<std::string> TopMediator::listNotificationInterests() const {
  return {Notis::RESIZE,
          UpdateUserCommand::UPDATE_USRE_INFO,
          UPDATE_TXT,
          SHOWDATA_MENU,
          LEFT_SHOW_INFO,
          "UPDATE_UIPERSONNE_LIST",
          Notis::UPDATE_USER_INFO};
}

// Notifications that bring no text of their own are answered by reading UserProxy again. The last
// branch takes the remaining two interests, LEFT_SHOW_INFO and the personnel list, so a name added
// to the interests without its own branch would also redraw the quotas.
void TopMediator::handleNotification(const rt::Notification& note) {
  // Nothing to show before the package is in.
  if (!content()) return;
  const std::string& name = note.getName();
  if (name == Notis::RESIZE) {
    resize();
  } else if (name == UpdateUserCommand::UPDATE_USRE_INFO) {
    showFigures();
  } else if (name == UPDATE_TXT) {
    showLevel();
  } else if (name == SHOWDATA_MENU) {
    showDepartment(note.getBody());
  } else if (name == Notis::UPDATE_USER_INFO) {
    showFigures();
    showQuotas();
  } else {
    showQuotas();
  }
}

void TopMediator::onRegister() {
  // Fetched before the load starts, since install draws from it and the figure and quota methods
  // return at once without it.
  userProxy = facade()->retrieveProxyAs<UserProxy>(UserProxy::NAME);
  if (!AppUtil::load) return;
  // The callback captures a raw this, so it first checks this token, which onRemove and
  // destruction release. An answer that comes later is ignored instead of touching a dead object.
  std::weak_ptr<int> alive = alive_;
  AppUtil::load->loadSWF(VOUtil::getUIPath(PACKAGE), [this, alive](const LoadVOPtr& vo) {
    if (!alive.expired()) swfRhand(vo);
  });
}

void TopMediator::swfRhand(const LoadVOPtr& vo) {
  if (!vo || !vo->loader || !vo->loader->content || !vo->loader->package) {
    AppUtil::log("UI package without content: top");
    return;
  }
  install(vo->loader->content, vo->loader->package->stageWidth, vo->loader->package->stageHeight);
}

void TopMediator::install(const rt::DisplayObjectPtr& view, double packageWidth, double packageHeight) {
  setView(view);
  if (auto p = parent_.lock()) p->addChild(view);
  // The width must be set before resize is called below, as resize does nothing while it is 0.
  uiWdith = packageWidth;
  uiHeight = packageHeight;
  setFileName("ui");

  btnLeft->setVisible(false);
  btnRight->setVisible(true);
  moneyTip->setVisible(false);

  // The tip is shown while a figure is pressed: mouse down sets its text, mouse up on any of the
  // three figures hides it.
  txtGold->addEvent(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { showTip("@ui.money_tip_1"); });
  txtMoney->addEvent(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { showTip("@ui.money_tip_2"); });
  txtPrestige->addEvent(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { showTip("@ui.money_tip_3"); });
  for (const auto& figure : {txtGold, txtMoney, txtPrestige})
    figure->addEvent(rt::MouseEvent::MOUSE_UP, [this](rt::Event&) { moneyTip->setVisible(false); });

  // These numbers are the types buyNumber expects and the data UIBuyOpMain is opened with; they
  // have to stay in step with the columns of kVipBuy.
  btnBuyFilm->setData(rt::Any(1));
  btnBuyWork->setData(rt::Any(2));
  btnBuyHD->setData(rt::Any(3));
  vip->setVisible(false);
  btnChat->setEnable(false);

  resize();
  showFigures();
  txtSeverTime->setText(AppUtil::getLang("@ui.currentTime", {rt::Value(NewsUtil::getTime())}));
  startChecks();

  for (const auto& b : {btnBuyFilm, btnBuyWork, btnBuyHD}) b->setVisible(false);
}

// Scales by width alone, with the same factor on both axes, so the art keeps its proportions. The
// icon bar is then moved to the stage's bottom edge, whatever the stage's height.
void TopMediator::resize() {
  auto view = content();
  if (!view || uiWdith <= 0) return;
  // A package 1000 wide on a stage 500 wide gives 0.5. With a stage height of 400 and the view at
  // y 0, the bottom is 400 / 0.5 = 800, and an icon bar 100 high goes to y 700.
  const double s = AppUtil::size.width / uiWdith;
  view->setScaleX(s);
  view->setScaleY(s);
  // The stage's bottom edge in the top bar's own coordinates.
  const double bottom = (AppUtil::size.height - view->y()) / s;
  mainIconPanel->setY(bottom - mainIconPanel->height());
}

void TopMediator::showFigures() {
  if (!userProxy) return;
  const PlayerVO& p = userProxy->playerVO;
  txtMoney->setMoney(p.money);
  txtGold->setMoney(p.gold);
  txtPrestige->setMoney(p.prestige);
  txtCompany->setText(Lang::plain(p.company_name));
  showLevel();
  image->setUrl(VOUtil::getRoleHeadPath(p.origin_id, p.sex));
}

// Kept apart from showFigures so that UPDATE_TXT can refresh the level without redrawing the rest.
void TopMediator::showLevel() {
  if (userProxy) txtComLevel->setText(std::to_string(DepartmentUtil::presidentLevel(userProxy->playerVO)));
}

void TopMediator::showQuotas() {
  if (!userProxy) return;
  const UserProxy& u = *userProxy;
  const std::vector<int> limits = u.setArr();
  // The lambda pairs a used count with its place in limits. The SET_ constants passed as index
  // must match the order of setArr, or a line would show another quota's limit.
  auto line = [&](const char* key, std::size_t used, std::size_t index) {
    return AppUtil::getLang(key, {rt::Value(usedOf(used, limits, index))});
  };
  // The three counters are signed, so they are raised to 0 before the cast; a count of -1 would
  // otherwise become a huge unsigned number.
  leftPannel->setText(VOUtil::stringLine({
      line("@ui.txtdp", static_cast<std::size_t>(std::max(u.filmCon, 0)), UserProxy::SET_FILM),
      line("@ui.txtwork", static_cast<std::size_t>(std::max(u.workCon, 0)), UserProxy::SET_WORK),
      line("@ui.txtonCD", static_cast<std::size_t>(std::max(u.hdCdCon, 0)), UserProxy::SET_HDCD),
      line("@ui.txtLevel", u.directorList.size(), UserProxy::SET_DIRECTOR),
      line("@ui.txtCon", u.scenaristList.size(), UserProxy::SET_SCENARIST),
      line("@ui.txtQuality", u.actorList.size(), UserProxy::SET_ACTOR),
      line("@ui.txtStar", u.searcherList.size(), UserProxy::SET_SEARCHER),
  }));
}

// Shows a text sent by another part of the game in place of the quotas, until the next quota
// redraw. The body may be the string itself or a list whose first element is the string; an empty
// list or any other type clears the panel.
void TopMediator::showDepartment(const rt::Any& body) {
  for (const auto& b : {btnBuyFilm, btnBuyWork, btnBuyHD}) b->setVisible(false);
  const rt::Value& v = body.value();
  const rt::Value text = (v.isArray() || v.isVector()) && v.size() > 0 ? v.at(0) : v;
  leftPannel->setText(text.isString() ? text.toString() : std::string());
}

void TopMediator::showTip(const char* text) {
  moneyTip->setText(AppUtil::getLang(text));
  moneyTip->setVisible(true);
}

// Exactly one of the two arrows is visible, the one leading to the other layer. The actor strip
// belongs to the office and is hidden on the department floor. The layers themselves are switched
// by GameMediator, which listens for the notification sent here.
void TopMediator::layerButton(bool toFloor) {
  btnRight->setVisible(!toFloor);
  btnLeft->setVisible(toFloor);
  actorIconPanel->setVisible(!toFloor);
  AppUtil::send(toFloor ? Notis::GAME_HOME_PRESIDENT_LAYER : Notis::GAME_HOME_OFFICE_LAYER);
}

int TopMediator::buyNumber(int vip, int type) {
  // Type counts from 1 and the columns from 0: VIP 3 with type 2 reads row {3, 10, 2} at column 1
  // and gives 10. VIP 9 or type 4 gives 0, which buyHandler treats as nothing left to buy.
  if (vip < 0 || vip >= static_cast<int>(kVipBuy.size()) || type < 1 || type > 3) return 0;
  return kVipBuy[static_cast<std::size_t>(vip)][static_cast<std::size_t>(type - 1)];
}

void TopMediator::buyHandler(UIButton& button) {
  if (!userProxy) return;
  const int type = button.data().value().toInt();
  const UserProxy& u = *userProxy;
  // The comparison is strict: at VIP 1 a player with 3 job purchases may make a fourth, and with 4
  // gets the limit message.
  const int bought = type == 1 ? u.buyFilmCon : type == 2 ? u.buyWorkCon : u.buyHdCdCon;
  if (bought < buyNumber(u.playerVO.vip, type)) {
    showScreen("UIBuyOpMain", rt::Any(type));
    return;
  }
  AppUtil::showMsg(AppUtil::getLang("@ui.buy_limit"), {}, "@ui.buy_limit_close");
}

void TopMediator::weiboHandler() {
  // Only a web address goes to the browser, whatever the build was given.
  const std::string page = Edition::MICROBLOG_PAGE;
  if (!rt::Url::parse(page)) {
    AppUtil::log("microblog page is not an http or https address: " + page);
    return;
  }
  if (AppUtil::api) AppUtil::api->openPage(page);
}

// Draws the quotas, then walks the quests. An unstarted first quest takes over: its prompt is
// opened and neither later quests nor results are looked at. Otherwise quests due for a dialogue
// open their screens, and the results follow unless newGuide reports true.
void TopMediator::startChecks() {
  showQuotas();
  if (!userProxy) return;
  const std::string marker = AppUtil::storage ? AppUtil::storage->getText(UpdateUserCommand::USER_QUEST_SKIP) : "";
  // The marker carries the player id, so a skip stored by one account does not count for another
  // using the same storage.
  const bool skipped = marker == std::to_string(userProxy->userVO().player_id) + UpdateUserCommand::QUEST_SKIP_SUFFIX;
  // A copy: a screen opened on the way may change the list.
  const VOList<QuestVO> quests = userProxy->questList;
  for (const auto& quest : quests) {
    if (!quest || quest->quest_id >= UpdateUserCommand::LAST_QUEST_ID) continue;
    if (quest->quest_id == kFirstQuest && quest->status == 0) {
      questPrompt(quest, skipped);
      return;
    }
    const QuestDB* row = nullptr;
    if (AppUtil::db) {
      const auto& rows = AppUtil::db->quest();
      if (auto it = rows.find(quest->quest_id); it != rows.end()) row = &it->second;
    }
    // Without the tables, or without a row for this quest, row stays null and no screen opens.
    if (row && quest->status < 1 && row->dialogue == 1) showScreen("UIAcceptTask", rt::Any(quest));
  }
  if (!QuestUtil::newGuide(userProxy->questList)) checkResults();
}

// Offers the talk or the skip. A player who has skipped before goes straight to the quest's
// acceptance; otherwise the first answer opens the talk, and the second opens the acceptance and
// stores the skip.
void TopMediator::questPrompt(const std::shared_ptr<QuestVO>& quest, bool skipped) {
  thisQuset = quest;
  if (skipped) {
    showScreen("UIAcceptTask", rt::Any(quest));
    storeSkip();
    return;
  }
  // The dialog can outlive the bar, so its answers hold only a weak pointer. They also need
  // thisQuset, which onRemove clears, so an answer after removal does nothing.
  std::weak_ptr<KXMediator> weak = weak_from_this();
  AppUtil::showConfirm(
      AppUtil::getLang("@ui.questTip"),
      [weak](const rt::Any&) {
        auto self = std::static_pointer_cast<TopMediator>(weak.lock());
        if (self && self->thisQuset) showScreen("UIQuestTalk", rt::Any(self->thisQuset));
      },
      [weak](const rt::Any&) {
        auto self = std::static_pointer_cast<TopMediator>(weak.lock());
        if (!self || !self->thisQuset) return;
        showScreen("UIAcceptTask", rt::Any(self->thisQuset));
        self->storeSkip();
      },
      "@ui.questbtn1", "@ui.questbtn2");
}

void TopMediator::storeSkip() {
  if (!AppUtil::storage || !userProxy) return;
  AppUtil::storage->setText(UpdateUserCommand::USER_QUEST_SKIP,
                            std::to_string(userProxy->userVO().player_id) + UpdateUserCommand::QUEST_SKIP_SUFFIX);
}

// Needs userProxy to be set, which startChecks has checked. Sales and broadcasts that are over go
// into one list for a single screen; unread work results open their own screen after it.
void TopMediator::checkResults() {
  const UserProxy& u = *userProxy;
  // Event times are compared with the server's clock. An event at 100 is not yet due when now is
  // 100, but is due at 101.
  const double now = AppUtil::severTime.seconds();
  auto due = std::make_shared<std::vector<rt::Any>>();
  for (const auto& b : u.playbroadcastList)
    if (b && b->event_time < now) due->emplace_back(b);
  for (const auto& s : u.playerSellList)
    if (s && s->event_time < now) due->emplace_back(s);
  if (!due->empty()) showScreen("UISalesResults", rt::Any(due));

  const VOList<ResultVO> shown = WorkResultUtil::getResultArr(u.resultList);
  // Results already read do not open the screen; one entry with status NORMAL among those
  // getResultArr selects is enough.
  const bool unread =
      std::ranges::any_of(shown, [](const auto& r) { return r && r->result_status == ResultStatus::NORMAL; });
  if (unread) showScreen("UIWorkResults");
}

void TopMediator::onRemove() {
  // Released first, so that a package arriving from here on is not installed into a removed bar.
  alive_.reset();
  removeParent();
  userProxy.reset();
  thisQuset.reset();
  UIBaseControl::onRemove();
}

const BindTable& TopMediator::bindTable() const {
  // Built on the first call and shared by all instances, so it must not depend on the state of one
  // bar.
  static const BindTable table = Binds<TopMediator>()
                                     .KX_BIND(txtMoney)
                                     .KX_BIND(txtGold)
                                     .KX_BIND(txtPrestige)
                                     .KX_BIND(txtCompany)
                                     .KX_BIND(txtComLevel)
                                     .KX_BIND(image)
                                     .KX_BIND(txtSeverTime)
                                     .KX_BIND(leftPannel)
                                     .KX_BIND(moneyTip)
                                     .KX_BIND(btnLeft)
                                     .KX_BIND(btnRight)
                                     .KX_BIND(btnStore)
                                     .KX_BIND(btnExplain)
                                     .KX_BIND(btnGamble)
                                     .KX_BIND(btnPay)
                                     .KX_BIND(btnWeibo)
                                     .KX_BIND(btnChat)
                                     .KX_BIND(btnBuyFilm)
                                     .KX_BIND(btnBuyWork)
                                     .KX_BIND(btnBuyHD)
                                     .KX_BIND(btnShowVip)
                                     .KX_BIND(vip)
                                     .KX_BIND(mainIconPanel)
                                     .KX_BIND(actorIconPanel)
                                     .KX_BIND(timePanel)
                                     .KX_BIND(mcResult);
  return table;
}
