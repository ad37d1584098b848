/*
 * Opens the top bar from its package on the fixture's root and checks its figures, buttons, left
 * panel and first requests. SetUp gives the bar its storage, server time, quest table and player;
 * a test then changes the player's records and calls openTop, which registers the mediator and
 * lets the opening steps finish. What those steps ask for depends on the open quests, the stored
 * skip marker and the results that are due. Later changes to the player show only after a matching
 * notification.
 */
#include <gtest/gtest.h>

#include "kx/base/API.h"
#include "kx/base/Edition.h"
#include "kx/base/ui/BindCheck.h"
#include "kx/control/UpdateUserCommand.h"
#include "kx/util/DBUtil.h"
#include "kx/view/layer/office/TopMediator.h"
#include "runtime/io/LocalStorage.h"
#include "support/ScreenFixture.h"
#include "support/TempDir.h"
#include "support/Values.h"

using kxtest::kNowSec;
using kxtest::obj;

namespace {

// Stands in for the platform's API: it keeps the opened addresses and counts the pay calls, and
// its other methods do nothing.
struct PageApi : API {
  std::vector<std::string> opened;
  int pays = 0;
  void showPay() override { ++pays; }
  void buy(const PayVO&) override {}
  std::string homePage() const override { return {}; }
  void checkUpdate() override {}
  void goUserReviews() override {}
  void openPage(const std::string& url) override { opened.push_back(url); }
};

class TopBarTest : public kxtest::ScreenTest {
 protected:
  TopBarTest()
      : ScreenTest({.interests = {Notis::UI_SHOW, Notis::UI_SHOW_MSG, Notis::GAME_HOME_OFFICE_LAYER,
                                  Notis::GAME_HOME_PRESIDENT_LAYER}}) {}

  void SetUp() override {
    // The storage lives in a directory of the test's own, so a skip marker written by one test is
    // not there for the next.
    AppUtil::storage = std::make_shared<rt::LocalStorage>(dir / "storage.json");
    AppUtil::severTime.setSeconds(kNowSec);
    // Three quest rows, of which 110001 and 110003 have a dialogue and 110002 has none.
    AppUtil::db = DBUtil::fromRaw({{"quest", obj({
                                                 {"110001", obj({{"quest_id", 110001}, {"dialogue", 1}})},
                                                 {"110002", obj({{"quest_id", 110002}, {"dialogue", 0}})},
                                                 {"110003", obj({{"quest_id", 110003}, {"dialogue", 1}})},
                                             })}});
    // The facade and the test share this object, so a test can change the player before or after
    // the bar opens.
    facade.registerProxy(company);
  }

  // The bar has its content and has made its opening requests only after settle(), so tests
  // prepare the player, the storage and the recorder before calling this.
  std::shared_ptr<TopMediator> openTop() {
    auto top = std::make_shared<TopMediator>(root);
    facade.registerMediator(top);
    settle();
    return top;
  }
  // Appends, so the order of the calls is the order in which the bar meets the quests.
  std::shared_ptr<QuestVO> quest(int id, int status) {
    auto q = std::make_shared<QuestVO>();
    q->quest_id = id;
    q->status = status;
    company->questList.push_back(q);
    return q;
  }
  std::vector<std::string> requested() const { return recorder->types(Notis::UI_SHOW); }

  kxtest::TempDir dir;
  // The name carries tags to show that they are not read as markup, and the prestige has seven
  // digits so that grouping needs two separators.
  std::shared_ptr<UserProxy> company = std::make_shared<UserProxy>(obj({{"player_id", 7},
                                                                        {"company_name", "<b>嘉禾</b>"},
                                                                        {"money", 100000},
                                                                        {"gold", 25},
                                                                        {"prestige", 1234567},
                                                                        {"sex", 1},
                                                                        {"origin_id", 2}}));
};

TEST_F(TopBarTest, ThePackageBindsEveryPanelAndRow) {
  // In this mode a child that the package lacks throws instead of passing quietly, which the
  // ASSERT_NO_THROW below turns into a failure.
  BindCheck::Scoped strict(BindCheck::Mode::Throw);
  std::shared_ptr<TopMediator> top;
  ASSERT_NO_THROW(top = openTop());
  ASSERT_TRUE(top->content()) << "the package is in";
  EXPECT_EQ(top->content()->parent(), root.get()) << "on top of the game view";
  EXPECT_EQ(top->uiWdith, 1024);
  EXPECT_EQ(top->timePanel->itemsLine.size(), 6u) << "five rows in view and the spare";
  EXPECT_EQ(top->mainIconPanel->itemsButton.size(), 11u) << "ten icons and the spare";
  EXPECT_GE(top->actorIconPanel->itemsActorIcon.size(), 2u);
  for (const auto& row : top->timePanel->itemsLine) EXPECT_TRUE(row->btnOK->content());
  EXPECT_TRUE(top->mcResult->btnResult->content());
  EXPECT_TRUE(top->actorIconPanel->itemsActorIcon[0]->image->content());
}

TEST_F(TopBarTest, FirstShowingGroupsFiguresAndSetsTheControls) {
  company->filmCon = 2;
  company->actorList.push_back(std::make_shared<ActorVO>());
  auto top = openTop();
  EXPECT_EQ(top->txtMoney->text(), "100,000");
  EXPECT_EQ(top->txtGold->text(), "25");
  EXPECT_EQ(top->txtPrestige->text(), "1,234,567");
  EXPECT_EQ(top->txtCompany->text(), "<b>嘉禾</b>") << "the company's name is shown as typed";
  EXPECT_EQ(top->txtComLevel->text(), "1");
  // The picture's name is built from sex 1 and origin 2.
  EXPECT_EQ(top->image->url(), "res/img/head/role_1_2.png");
  // rfind limited to position 0 matches only at the start, which checks the label and leaves the
  // date after it open.
  EXPECT_EQ(top->txtSeverTime->text().rfind("当前时间：", 0), 0u);
  EXPECT_EQ(top->leftPannel->text(),
            "当月电影：2/3\n当月打工：0/14\n当月投放：0/2\n拥有导演：0/1\n拥有编剧：0/1\n拥有艺人：1/2\n拥有星探：0/1");
  EXPECT_FALSE(top->btnLeft->visible());
  EXPECT_TRUE(top->btnRight->visible());
  EXPECT_FALSE(top->moneyTip->visible());
  EXPECT_FALSE(top->vip->visible());
  EXPECT_FALSE(top->btnChat->enable());
  for (const auto& b : {top->btnBuyFilm, top->btnBuyWork, top->btnBuyHD}) EXPECT_FALSE(b->visible());
}

TEST_F(TopBarTest, QuotaLinesOutsideTheTenLevelsShowAnEmptyLimit) {
  // One past the tenth level: the counts are still written, with nothing behind the slash.
  company->playerVO.department1 = 11;
  company->workCon = 4;
  auto top = openTop();
  EXPECT_EQ(top->leftPannel->text(),
            "当月电影：0/\n当月打工：4/\n当月投放：0/\n拥有导演：0/\n拥有编剧：0/\n拥有艺人：0/\n拥有星探：0/");
}

TEST_F(TopBarTest, LeftPanelTakesADepartmentsLinesUntilTheQuotasAreAskedFor) {
  auto top = openTop();
  const std::string quotas = top->leftPannel->text();
  for (const char* back : {TopMediator::LEFT_SHOW_INFO, "UPDATE_UIPERSONNE_LIST", Notis::UPDATE_USER_INFO}) {
    // Shown by hand, because the button starts hidden and the check below must see that the
    // department's lines hide it.
    top->btnBuyFilm->setVisible(true);
    send(TopMediator::SHOWDATA_MENU, rt::Value::array({rt::Value("产品部\n等级：2")}));
    EXPECT_EQ(top->leftPannel->text(), "产品部\n等级：2");
    EXPECT_FALSE(top->btnBuyFilm->visible());
    // One more director in each pass changes the quotas, so the panel cannot pass by putting back
    // a text it kept from before.
    company->directorList.push_back(std::make_shared<DirectorVO>());
    send(back);
    EXPECT_NE(top->leftPannel->text(), quotas) << back << " shows the quotas as they are now";
    EXPECT_NE(top->leftPannel->text().find("拥有导演"), std::string::npos) << back;
  }
}

TEST_F(TopBarTest, FiguresAndLevelFollowTheirNotifications) {
  auto top = openTop();
  company->playerVO.money = 2500;
  company->playerVO.department1 = 3;
  // This notification refreshes the level only; the money waits for the next one although both
  // were changed together.
  send(TopMediator::UPDATE_TXT);
  EXPECT_EQ(top->txtMoney->text(), "100,000") << "the level alone";
  EXPECT_EQ(top->txtComLevel->text(), "3");
  send(UpdateUserCommand::UPDATE_USRE_INFO);
  EXPECT_EQ(top->txtMoney->text(), "2,500");
  const std::string date = top->txtSeverTime->text();
  // Ninety days ahead is sure to give another date, so an unchanged text means the date was not
  // read again.
  AppUtil::severTime.setSeconds(kNowSec + 90 * 86400);
  send(Notis::UPDATE_USER_INFO);
  EXPECT_EQ(top->txtSeverTime->text(), date) << "the date of the moment the bar was bound";
}

TEST_F(TopBarTest, FigureTipsShowWhilePressed) {
  auto top = openTop();
  struct Case {
    std::shared_ptr<UIText> figure;
    const char* tip;
  };
  for (const Case& c : {Case{top->txtGold, "Orvani商城特有的流通货币。"}, Case{top->txtMoney, "Orvani游戏流通货币。"},
                        Case{top->txtPrestige, "用于招募史诗明星和公司升级。"}}) {
    rt::MouseEvent down(rt::MouseEvent::MOUSE_DOWN, true, 0, 0);
    // Sent straight to the figure's own content, so neither its position nor what lies over it
    // matters.
    c.figure->content()->dispatchEvent(down);
    EXPECT_TRUE(top->moneyTip->visible());
    EXPECT_EQ(top->moneyTip->text(), c.tip);
    rt::MouseEvent up(rt::MouseEvent::MOUSE_UP, true, 0, 0);
    c.figure->content()->dispatchEvent(up);
    EXPECT_FALSE(top->moneyTip->visible());
  }
}

TEST_F(TopBarTest, LayerButtonsSwapAndHideTheActorStrip) {
  // At first the right button shows and the left one is hidden, so the test starts with a press on
  // the right.
  auto top = openTop();
  top->btnRight->testClick();
  EXPECT_FALSE(top->btnRight->visible());
  EXPECT_TRUE(top->btnLeft->visible());
  EXPECT_FALSE(top->actorIconPanel->visible());
  top->btnLeft->testClick();
  EXPECT_TRUE(top->btnRight->visible());
  EXPECT_FALSE(top->btnLeft->visible());
  EXPECT_TRUE(top->actorIconPanel->visible());
  EXPECT_EQ(recorder->names(),
            (std::vector<std::string>{Notis::GAME_HOME_PRESIDENT_LAYER, Notis::GAME_HOME_OFFICE_LAYER}));
}

TEST_F(TopBarTest, BuyButtonsFollowTheVipTableNotTheBoughtCounts) {
  // The button is given as a pointer to member, because the cases are made before the bar that
  // owns the buttons exists.
  struct Case {
    int vip, bought;
    std::shared_ptr<UIButton> TopMediator::*button;
    bool opens;
  };
  // A VIP level sets a limit for each button, and the screen opens while the bought count is below
  // it: at level 3 the film button opens after 2 purchases and refuses after 3. Levels 0 and 9
  // refuse even with nothing bought.
  const std::vector<Case> cases = {
      {0, 0, &TopMediator::btnBuyFilm, false}, {0, 0, &TopMediator::btnBuyWork, false},
      {0, 0, &TopMediator::btnBuyHD, false},   {3, 2, &TopMediator::btnBuyFilm, true},
      {3, 3, &TopMediator::btnBuyFilm, false}, {3, 9, &TopMediator::btnBuyWork, true},
      {3, 2, &TopMediator::btnBuyHD, false},   {8, 5, &TopMediator::btnBuyHD, true},
      {9, 0, &TopMediator::btnBuyFilm, false},
  };
  auto top = openTop();
  for (const Case& c : cases) {
    recorder->clear();
    company->playerVO.vip = c.vip;
    // All three counts get the same value, so it is the button alone that decides which limit
    // applies.
    company->buyFilmCon = company->buyWorkCon = company->buyHdCdCon = c.bought;
    // shared_ptr has no ->* operator, so the member is reached through the raw pointer.
    auto& button = top.get()->*c.button;
    // testClick() reaches the handler even though these buttons are hidden after the first
    // showing.
    button->testClick();
    const int type = button->data().value().toInt();
    SCOPED_TRACE("vip " + std::to_string(c.vip) + " type " + std::to_string(type));
    if (c.opens) {
      EXPECT_EQ(requested(), std::vector<std::string>{"UIBuyOpMain"});
      ASSERT_EQ(recorder->requests("UIBuyOpMain").size(), 1u);
      // The request carries the button's own type number, which tells the one buy screen what is
      // being bought.
      EXPECT_EQ(recorder->requests("UIBuyOpMain")[0].value().toInt(), type);
    } else {
      ASSERT_EQ(recorder->dialogRecords().size(), 1u);
      EXPECT_EQ(recorder->dialogRecords()[0].content, AppUtil::getLang("@ui.buy_limit"));
      EXPECT_EQ(recorder->dialogRecords()[0].btn3, "@ui.buy_limit_close");
    }
  }
}

TEST_F(TopBarTest, ServiceButtonsRequestTheirScreensByName) {
  auto api = std::make_shared<PageApi>();
  // Put in place before the bar opens and before any button can call it.
  AppUtil::api = api;
  auto top = openTop();
  top->btnStore->testClick();
  top->btnExplain->testClick();
  top->btnGamble->testClick();
  top->btnShowVip->testClick();
  // Four presses but three names: btnShowVip requests no screen.
  EXPECT_EQ(requested(), (std::vector<std::string>{"UIStoreMain", "UIExplainPanel", "UIGamble"}));
  top->btnPay->testClick();
  EXPECT_EQ(api->pays, 1);
  top->btnWeibo->testClick();
  EXPECT_EQ(api->opened, std::vector<std::string>{Edition::MICROBLOG_PAGE});
}

TEST_F(TopBarTest, SkipMarkerOpensTheFirstQuestAtOnceAndLooksAtNoResults) {
  // The marker starts with the player's id, here 7, so it is tied to this player.
  AppUtil::storage->setText("user_quest_skip", "7_quest_skip");
  quest(110001, 0);
  quest(120100, 0);
  // This result is due and unread and would open UIWorkResults on the usual path; its absence from
  // the requests shows that the path was not taken.
  auto result = std::make_shared<ResultVO>();
  result->event_time = kNowSec - 10;
  company->resultList.push_back(result);
  openTop();
  EXPECT_EQ(requested(), (std::vector<std::string>{"UIAcceptTask", "UIAcceptTask"}));
  EXPECT_EQ(recorder->requests("UIAcceptTask")[1].get<QuestVO>()->quest_id, 120100);
  EXPECT_TRUE(recorder->dialogRecords().empty());
  EXPECT_EQ(AppUtil::storage->getText("user_quest_skip"), "7_quest_skip");
}

TEST_F(TopBarTest, TheStoryPromptsButtonsOpenThePlotOrSkipIt) {
  for (bool skip : {false, true}) {
    SCOPED_TRACE(skip ? "skip" : "story");
    // The marker has to be absent in each pass, or the bar would open the quest at once and never
    // ask.
    AppUtil::storage->remove("user_quest_skip");
    company->questList.clear();
    quest(120100, 0);
    recorder->clear();
    auto top = openTop();
    ASSERT_EQ(recorder->dialogRecords().size(), 1u);
    // Copied rather than referenced, because clearing the recorder drops its records before the
    // handler is called.
    const DialogRecord dialog = recorder->dialogRecords()[0];
    EXPECT_EQ(dialog.content, AppUtil::getLang("@ui.questTip"));
    EXPECT_EQ(dialog.btn1, "@ui.questbtn1");
    EXPECT_EQ(dialog.btn2, "@ui.questbtn2");
    recorder->clear();
    (skip ? dialog.rhand2 : dialog.rhand)({});
    EXPECT_EQ(requested(), std::vector<std::string>{skip ? "UIAcceptTask" : "UIQuestTalk"});
    // Only the skip button writes the marker; after the story the text stays empty, so the prompt
    // can come again.
    EXPECT_EQ(AppUtil::storage->getText("user_quest_skip"), skip ? "7_quest_skip" : "");
    // The next pass opens a new bar, so this one must leave the facade first.
    facade.removeMediator(top->getMediatorName());
  }
}

TEST_F(TopBarTest, DialogueQuestsGetTheAcceptScreenInListOrder) {
  // Added with the higher id first, so that list order and id order give different results.
  quest(110003, 0);
  quest(110002, 0);  // no dialogue
  quest(110001, 0);
  quest(110001 + 5, 0);  // no table row
  quest(220101, 0);      // side quests are passed over
  // A tutorial quest that is no longer open brings up neither the story prompt nor a screen.
  quest(120101, 2);
  openTop();
  ASSERT_EQ(requested(), (std::vector<std::string>{"UIAcceptTask", "UIAcceptTask"}));
  EXPECT_EQ(recorder->requests("UIAcceptTask")[0].get<QuestVO>()->quest_id, 110003);
  EXPECT_EQ(recorder->requests("UIAcceptTask")[1].get<QuestVO>()->quest_id, 110001);
}

TEST_F(TopBarTest, ResultsOpenWhenDueUnlessATutorialQuestIsOpen) {
  // A sale due a fraction of a second ago, one due at this very moment, and an unread result.
  AppUtil::severTime.setMs(std::int64_t{kNowSec} * 1000 + 400);
  auto sale = std::make_shared<FilmProduceSellVO>();
  sale->event_time = kNowSec;
  auto later = std::make_shared<FilmProduceSellVO>();
  // The clock stands 0.4 seconds into kNowSec, so this sale is still 0.6 seconds ahead and must be
  // left out.
  later->event_time = kNowSec + 1;
  auto showing = std::make_shared<FilmBroadcastSellVO>();
  showing->event_time = kNowSec - 100;
  company->playerSellList = {sale, later};
  company->playbroadcastList = {showing};
  auto result = std::make_shared<ResultVO>();
  result->event_time = kNowSec;
  company->resultList.push_back(result);

  // With status 1 the quest is open and both result screens stay closed; with status 2 they are
  // requested, sales first.
  for (int status : {1, 2}) {
    SCOPED_TRACE("tutorial quest status " + std::to_string(status));
    company->questList.clear();
    quest(120105, status);
    recorder->clear();
    auto top = openTop();
    if (status == 1) {
      EXPECT_TRUE(requested().empty());
    } else {
      EXPECT_EQ(requested(), (std::vector<std::string>{"UISalesResults", "UIWorkResults"}));
      // The list holds two kinds of record, so it travels as rt::Any and each entry is read back
      // by its own type.
      auto due = recorder->requests("UISalesResults")[0].get<std::vector<rt::Any>>();
      ASSERT_TRUE(due);
      ASSERT_EQ(due->size(), 2u) << "showings first, then sales, strictly before now";
      EXPECT_EQ((*due)[0].get<FilmBroadcastSellVO>(), showing);
      EXPECT_EQ((*due)[1].get<FilmProduceSellVO>(), sale);
    }
    facade.removeMediator(top->getMediatorName());
  }
}

TEST_F(TopBarTest, ResizeScalesByWidthAndKeepsTheIconBarOnTheStagesBottom) {
  auto top = openTop();
  EXPECT_DOUBLE_EQ(top->mainIconPanel->y() + top->mainIconPanel->height(), 768);
  struct Case {
    double width, height, scale;
  };
  for (const Case& c : {Case{2048, 1152, 2}, Case{1280, 800, 1.25}, Case{1024, 768, 1}}) {
    // The size is written directly and the notification sent by hand, so only the bar's own
    // handling of RESIZE is at work.
    AppUtil::size = rt::Rect{0, 0, c.width, c.height};
    send(Notis::RESIZE);
    EXPECT_DOUBLE_EQ(top->content()->scaleX(), c.scale) << c.width;
    EXPECT_DOUBLE_EQ(top->content()->scaleY(), c.scale) << c.width;
    // The icon bar is placed in the bar's unscaled coordinates, so its lower edge is multiplied by
    // the scale: at 1280 by 800 it lies at 640, and 640 * 1.25 = 800.
    EXPECT_DOUBLE_EQ((top->mainIconPanel->y() + top->mainIconPanel->height()) * c.scale, c.height) << c.width;
  }
}

TEST_F(TopBarTest, RemovalTakesTheBarOffTheGameView) {
  auto top = openTop();
  facade.removeMediator(top->getMediatorName());
  // The bar was the only child of the root, so an empty root means that its whole view was taken
  // off.
  EXPECT_EQ(root->numChildren(), 0);
  // The test still holds the mediator, which has to let go of the player on removal and not only
  // when it is destroyed.
  EXPECT_FALSE(top->userProxy);
}

}  // namespace
