/*
 * Runs the tutorial guide on a real game state, with fake screens in place of the dialogs. A test
 * announces a screen with SHOW_GUIDELINES; the guide then starts the list of a matching quest or
 * draws the step meant for that screen, as a mask with a hole over the target and a pointer beside
 * it. A click on the target moves the guide on to the next screen, at once if that is already
 * showing. Some tests bypass the quests and write datas, step and next by hand before the
 * announcement.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "kx/base/ui/UIButton.h"
#include "kx/control/UpdateUserCommand.h"
#include "kx/proxy/vo/QuestVO.h"
#include "kx/view/layer/office/TopMediator.h"
#include "kx/view/state/GameMediator.h"
#include "kx/view/ui/guide/GuidePath.h"
#include "kx/view/ui/guide/UIGuidelines.h"
#include "kx/view/ui/system/UIShowTip.h"
#include "runtime/display/TextField.h"
#include "runtime/io/LocalStorage.h"
#include "support/ScreenFixture.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"
#include "support/Values.h"

using kxtest::obj;

namespace {

// The painted rectangle gives the sprite its size and something for a press to hit; an undrawn
// sprite would have neither. x and y are in the parent's coordinates.
std::shared_ptr<rt::Sprite> box(double x, double y, double w, double h) {
  auto s = std::make_shared<rt::Sprite>();
  s->graphics().beginFill(0x808080);
  s->graphics().drawRect(0, 0, w, h);
  s->graphics().endFill();
  s->setX(x);
  s->setY(y);
  return s;
}

// A list row with a button of its own, so that a path such as "itemsLine2.btnOK" has a second
// level to go down to.
class FakeRow : public KXMediator {
 public:
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>();
  const BindTable& bindTable() const override {
    static const BindTable t = Binds<FakeRow>().KX_BIND(btnOK);
    return t;
  }
};

// A screen of plain views: a button, three tabs and two rows with their own button, every press
// written into `log` in the order the handlers run.
class FakeScreen : public KXMediator {
 public:
  FakeScreen(std::string name, std::vector<std::string>& log)
      : KXMediator(std::move(name), std::make_shared<rt::Sprite>()), log_(log) {
    // The tests count on these places: the hole at 402,302 and the press at 150,120 on the first
    // tab both come from them.
    add(btnOK, box(400, 300, 120, 50));
    for (int i = 0; i < 3; ++i) {
      itemsType.append(std::make_shared<UIButton>([this](UIButton&) { log_.push_back(getMediatorName() + ".tab"); }));
      add(itemsType[static_cast<std::size_t>(i)], box(100 + 90 * i, 100, 80, 40));
    }
    for (int i = 0; i < 2; ++i) {
      auto row = std::make_shared<FakeRow>();
      auto v = box(100, 200 + 60 * i, 300, 50);
      row->setView(v);
      row->btnOK->setView(box(220, 10, 60, 30));
      v->addChild(row->btnOK->content());
      row->btnOK->rhand = [this](UIButton&) { log_.push_back(getMediatorName() + ".row"); };
      container()->addChild(v);
      itemsLine.append(row);
    }
  }
  // Made before the constructor body runs, which is why add() can use it there. log_ is bound
  // after it, and the handler reads it only on a press.
  std::shared_ptr<UIButton> btnOK =
      std::make_shared<UIButton>([this](UIButton&) { log_.push_back(getMediatorName() + ".btnOK"); });
  Items<UIButton> itemsType;
  Items<FakeRow> itemsLine;
  const BindTable& bindTable() const override {
    static const BindTable t = Binds<FakeScreen>().KX_BIND(btnOK).KX_BIND(itemsType).KX_BIND(itemsLine);
    return t;
  }

 private:
  template <class C>
  void add(const std::shared_ptr<C>& control, const std::shared_ptr<rt::Sprite>& view) {
    control->setView(view);
    container()->addChild(view);
  }
  std::vector<std::string>& log_;
};

// The game state with its top bar on the stage and the guide made by the root view.
class GuideTest : public kxtest::ScreenTest {
 protected:
  GuideTest() : ScreenTest({.rootMediator = true}) {}
  // Language texts, storage and the company proxy are in place before the game state is entered.
  // After two settle() rounds the assertions require both the guide and its loaded package; if one
  // fails, gtest skips the test body.
  void SetUp() override {
    AppUtil::lang->add("guide", kxtest::sourceFile("data/res/lang/cn/guide.txt"));
    AppUtil::storage = std::make_shared<rt::LocalStorage>(dir / "storage.json");
    facade.registerProxy(company);
    game = enter<GameMediator>();
    settle();
    settle();
    guide = mediator<UIGuidelines>();
    ASSERT_TRUE(guide) << "INIT_GUIDELINES makes the guide";
    ASSERT_TRUE(guide->drawingLayer()) << "its package is in";
    top = std::dynamic_pointer_cast<TopMediator>(game->top);
    ASSERT_TRUE(top && top->mainIconPanel->dragPage && top->timePanel->dragPage);
  }
  // AppUtil::storage is shared by the whole program, so it is let go before this test's temporary
  // directory is removed.
  void TearDown() override { AppUtil::storage.reset(); }

  // Status 0 lets a guide start; with 2 the quest counts as submitted and starts none.
  void quest(int id, int status = 0) {
    auto q = std::make_shared<QuestVO>();
    q->quest_id = id;
    q->status = status;
    company->questList.push_back(q);
  }
  std::shared_ptr<FakeScreen> screen(const std::string& name) {
    auto s = std::make_shared<FakeScreen>(name, log);
    facade.registerMediator(s);
    root->addChildAt(s->content(), 1);  // above the state, under the guide
    return s;
  }
  // The screen layer's announcement of a showing.
  void shown(const std::shared_ptr<KXMediator>& s) { send(Notis::SHOW_GUIDELINES, rt::Any(s)); }
  // A matching target alone is not enough, as the mask may be down. A null control is refused so
  // that it cannot match an empty target.
  bool drawnOn(const std::shared_ptr<KXMediator>& control) const {
    return guide->masked() && control && guide->currentTarget() == control;
  }
  std::string pointerText() const {
    auto p = guide->pointer();
    auto f = p ? p->findTextField() : nullptr;
    return f ? f->text() : "";
  }
  bool iconBarLocked() const { return !top->mainIconPanel->dragPage->enbale(); }

  kxtest::TempDir dir;
  std::vector<std::string> log;
  std::shared_ptr<UserProxy> company = std::make_shared<UserProxy>(obj({{"player_id", 7}}));
  std::shared_ptr<GameMediator> game;
  std::shared_ptr<TopMediator> top;
  std::shared_ptr<UIGuidelines> guide;
};

TEST_F(GuideTest, AHiringGuideLeadsFromTheAcceptPanelOverTheIconBarToTheRecruitButton) {
  quest(120101);
  auto accept = screen("UIAcceptTask");
  shown(accept);
  ASSERT_TRUE(drawnOn(accept->btnOK));
  EXPECT_EQ(guide->pointer(), guide->guide) << "side L";
  EXPECT_EQ(pointerText(), "点击接受按钮");
  EXPECT_FALSE(iconBarLocked());

  // Registered first, and kept hidden on the stage as the shared dialog is: not shown yet.
  auto personnel = screen("UIPersonnel");
  personnel->content()->setVisible(false);
  click(accept->btnOK);
  EXPECT_EQ(log, std::vector<std::string>{"UIAcceptTask.btnOK"}) << "the button's own handler still runs";
  auto& icon = top->mainIconPanel->itemsButton[0];
  ASSERT_TRUE(drawnOn(icon)) << "the icon bar is shown: its step is drawn at once";
  EXPECT_EQ(guide->pointer(), guide->_guide);
  EXPECT_EQ(pointerText(), "点击招聘按钮");
  EXPECT_TRUE(iconBarLocked()) << "the step's start action";
  EXPECT_FALSE(top->timePanel->dragPage->enbale());

  click(icon);
  EXPECT_FALSE(guide->masked()) << "waiting for the recruiting screen, nothing of the guide shows";
  EXPECT_FALSE(guide->guide->visible() || guide->_guide->visible());
  EXPECT_FALSE(iconBarLocked()) << "the end action";
  EXPECT_EQ(guide->next, "UIPersonnel");

  auto other = screen("UIStoreMain");
  shown(other);
  EXPECT_FALSE(guide->masked()) << "another screen does not draw the step";
  personnel->content()->setVisible(true);
  shown(personnel);
  ASSERT_TRUE(drawnOn(personnel->itemsType[2]));
  EXPECT_EQ(pointerText(), "选择艺人分类");
  click(personnel->itemsType[2]);
  ASSERT_TRUE(drawnOn(personnel->itemsLine[0]->btnOK)) << "the same screen again: drawn at once";
  EXPECT_EQ(guide->pointer(), guide->guide);

  click(personnel->itemsLine[0]->btnOK);
  EXPECT_FALSE(guide->masked()) << "the last step ends the guide";
  EXPECT_TRUE(guide->next.empty());
  EXPECT_EQ(log.back(), "UIPersonnel.row");
}

TEST_F(GuideTest, TheMaskTakesEveryPressOutsideTheHole) {
  quest(120101);
  auto accept = screen("UIAcceptTask");
  shown(accept);
  ASSERT_TRUE(drawnOn(accept->btnOK));
  // btnOK lies at 400,300 (120x50): the hole is 402,302 (116x46).
  EXPECT_EQ(guide->hole(), (rt::Rect{402, 302, 116, 46}));
  // targetAt() may return a child of the button's view, so the search climbs the parents until it
  // meets the view or runs out.
  auto hitsButton = [&](double x, double y) {
    for (const rt::DisplayObject* o = stage->targetAt(x, y); o; o = o->parent())
      if (o == accept->btnOK->content().get()) return true;
    return false;
  };
  EXPECT_TRUE(hitsButton(460, 325));
  // The pointer stands at 402 and moves up to 20 to the right, so it can cover 404; the press must
  // still pass through to the button.
  EXPECT_TRUE(hitsButton(404, 325)) << "where the pointer bobs into the hole";
  EXPECT_FALSE(hitsButton(401, 325)) << "the rim outside the hole";
  EXPECT_EQ(stage->targetAt(150, 120), guide->drawingLayer().get()) << "a tab under the mask";
  EXPECT_EQ(stage->targetAt(1000, 700), guide->drawingLayer().get());
}

TEST_F(GuideTest, PointerStandsAtTheEdgeOfItsSideAndBobsTwentyPixels) {
  struct Case {
    int side;
    double x;
  };
  // The target at 400,300, 120x50; shrunk to 402..518 by 302..348.
  for (Case c : {Case{GuidelVO::L, 402}, Case{GuidelVO::R, 518}}) {
    SCOPED_TRACE(c.side);
    auto s = screen(c.side == GuidelVO::L ? "left" : "right");
    guide->datas = {GuidelVO::create("btnOK", "文字", c.side)};
    guide->step = 0;
    guide->next = s->getMediatorName();
    shown(s);
    ASSERT_TRUE(drawnOn(s->btnOK));
    auto p = guide->pointer()->content();
    EXPECT_EQ(guide->pointer(), c.side == GuidelVO::R ? guide->_guide : guide->guide);
    EXPECT_DOUBLE_EQ(p->x(), c.x);
    EXPECT_DOUBLE_EQ(p->y(), 325);
    std::vector<double> xs;
    for (int i = 0; i < 11; ++i) {
      frames(*guide, 1);
      xs.push_back(p->x() - c.x);
    }
    // The moves grow from 2 to 6, which adds up to 20, then run back by 2 to 6 to reach 0, so a
    // swing takes ten frames and the eleventh starts anew. It goes to the right for both sides.
    EXPECT_EQ(xs, (std::vector<double>{2, 5, 9, 14, 20, 18, 15, 11, 6, 0, 2}));
  }
}

TEST_F(GuideTest, TargetsNarrowerThanFivePixelsEndTheGuide) {
  struct Case {
    double w, h;
    bool drawn;
  };
  // Shrinking takes 4 from width and height, so 5x5 leaves a hole of 1x1 at 12,12, while a side of
  // 4 would leave nothing.
  for (Case c : {Case{4, 30, false}, Case{30, 4, false}, Case{5, 5, true}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    auto s = screen("tiny" + std::to_string(c.w) + std::to_string(c.h));
    s->btnOK->setView(box(10, 10, c.w, c.h));
    s->container()->addChild(s->btnOK->content());
    guide->datas = {GuidelVO::create("btnOK", "guide_1_1", GuidelVO::L)};
    guide->step = 0;
    guide->next = s->getMediatorName();
    shown(s);
    EXPECT_EQ(guide->masked(), c.drawn);
    if (c.drawn) {
      EXPECT_EQ(guide->hole(), (rt::Rect{12, 12, 1, 1}));
    }
  }
}

TEST_F(GuideTest, AStartNeedsAGuidedQuestNotStartedInThisRunAndNoSkipMarker) {
  auto accept = screen("UIAcceptTask");
  shown(accept);
  EXPECT_FALSE(guide->masked()) << "no quests";
  quest(120107);
  shown(accept);
  EXPECT_FALSE(guide->masked()) << "120107 has no guide";
  quest(120100, 2);
  shown(accept);
  EXPECT_FALSE(guide->masked()) << "a tutorial submitted in an earlier run starts no guide";

  quest(120101);
  // The marker starts with the player's id, which is 7 in this fixture, so the marker for 8 set
  // below does not concern this player.
  AppUtil::storage->setText(UpdateUserCommand::USER_QUEST_SKIP, "7_quest_skip");
  shown(accept);
  EXPECT_FALSE(guide->masked()) << "the player skipped the story";
  AppUtil::storage->setText(UpdateUserCommand::USER_QUEST_SKIP, "8_quest_skip");
  // This also shows that the refused showings left 120101 unmarked, or it could not start now.
  shown(accept);
  EXPECT_TRUE(guide->masked()) << "another player's marker";

  click(accept->btnOK);
  click(top->mainIconPanel->itemsButton[0]);
  // The quest is still in the list; the entry in HAS_SHOW, made of quest and screen name, is what
  // prevents a second start.
  shown(accept);
  EXPECT_FALSE(guide->masked()) << "the guide of 120101 ran once in this run";
  EXPECT_EQ(guide->HAS_SHOW.count("120101-UIAcceptTask"), 1u);
}

TEST_F(GuideTest, TwoQuestsStartedInOnePassRunTheLaterOne) {
  quest(120100);
  quest(120101);
  auto accept = screen("UIAcceptTask");
  shown(accept);
  EXPECT_EQ(guide->HAS_SHOW.size(), 2u);
  // Both lists begin with the same step on the accept button, so only the step after the press
  // tells which one runs.
  click(accept->btnOK);
  EXPECT_EQ(pointerText(), "点击招聘按钮") << "the guide of 120101, not the search of 120100";
}

TEST_F(GuideTest, AnAwaitedNotificationComesBeforeTheNextScreenAndItsCommandRunsOnce) {
  auto a = screen("A");
  auto b = screen("B");
  guide->datas = {GuidelVO::create("btnOK", "一", GuidelVO::L, "B", {}, {}, "TEST_WAIT"),
                  GuidelVO::create("btnOK", "二", GuidelVO::R)};
  guide->step = 0;
  guide->next = "A";
  shown(a);
  click(a->btnOK);
  EXPECT_FALSE(guide->masked()) << "B is shown, yet the guide waits for the notification";
  // The wait is a command registered with the facade under that name, so one left behind would
  // fire on a later notification.
  EXPECT_TRUE(facade.hasCommand("TEST_WAIT"));
  send("TEST_WAIT");
  EXPECT_TRUE(drawnOn(b->btnOK));
  EXPECT_FALSE(facade.hasCommand("TEST_WAIT")) << "the command removed its own mapping";

  // A wait left behind by a guide that was reset or replaced must not fire.
  guide->datas = {GuidelVO::create("btnOK", "一", GuidelVO::L, "B", {}, {}, "TEST_WAIT"),
                  GuidelVO::create("btnOK", "二", GuidelVO::R)};
  guide->step = 0;
  guide->next = "A";
  shown(a);
  click(a->btnOK);
  send(Notis::EXIT_LOGIN);
  EXPECT_FALSE(facade.hasCommand("TEST_WAIT"));
  guide->datas.clear();
  // Ends the wait by a direct call, with no list left to take a step from.
  guide->waitEnded();
  EXPECT_FALSE(guide->masked()) << "no list: the wait is ignored";
}

TEST_F(GuideTest, ExitLoginClearsTheMaskAndUnfreezesTheOfficeLists) {
  quest(120101);
  auto accept = screen("UIAcceptTask");
  shown(accept);
  click(accept->btnOK);
  ASSERT_TRUE(iconBarLocked());
  send(Notis::EXIT_LOGIN);
  EXPECT_FALSE(guide->masked());
  EXPECT_FALSE(guide->guide->visible() || guide->_guide->visible());
  EXPECT_FALSE(iconBarLocked());
  EXPECT_TRUE(top->timePanel->dragPage->enbale());
}

TEST_F(GuideTest, AFailedStepUnfreezesTheListsItsStartActionFroze) {
  auto a = screen("A");
  // Taken from the real list for its start action, which locks the panels. The changed target
  // cannot be found, and the lock must come off with the failed step.
  guide->datas = {guide->getData(120101)[1]};  // locks, then points at the icon bar's first icon
  guide->datas[0].target = "itemsButton99";    // beyond the bar
  guide->step = 0;
  guide->next = top->mainIconPanel->getMediatorName();
  shown(top->mainIconPanel);
  EXPECT_FALSE(guide->masked());
  EXPECT_FALSE(iconBarLocked());
}

TEST_F(GuideTest, AScreenKeptHiddenOnTheStageIsWaitedFor) {
  auto a = screen("A");
  auto tip = screen("Hidden");
  tip->content()->setVisible(false);
  guide->datas = {GuidelVO::create("btnOK", "一", GuidelVO::L, "Hidden"), GuidelVO::create("btnOK", "二", GuidelVO::R)};
  guide->step = 0;
  guide->next = "A";
  shown(a);
  click(a->btnOK);
  EXPECT_FALSE(guide->masked()) << "no hole over an invisible button";
  tip->content()->setVisible(true);
  shown(tip);
  EXPECT_TRUE(drawnOn(tip->btnOK));
}

TEST_F(GuideTest, AStepDrawnTwiceStillAdvancesOneStepAPress) {
  auto a = screen("A");
  // Three steps on one screen make a double advance visible. If the second showing added a second
  // press handler, one click would end on step 2 instead of 1.
  guide->datas = {GuidelVO::create("btnOK", "一", GuidelVO::L, "A"),
                  GuidelVO::create("itemsType1", "二", GuidelVO::R, "A"),
                  GuidelVO::create("itemsType2", "三", GuidelVO::R)};
  guide->step = 0;
  guide->next = "A";
  shown(a);
  shown(a);
  click(a->btnOK);
  EXPECT_EQ(guide->step, 1);
  EXPECT_TRUE(drawnOn(a->itemsType[0]));
}

TEST_F(GuideTest, TheLastStepOfTheTutorialOpensTheClosingDialogWithoutAMask) {
  auto a = screen("A");
  auto steps = guide->getData(120109);
  ASSERT_EQ(steps.size(), 17u);
  // The list is cut to its final step, and the target is replaced so that a fake screen can carry
  // it. The end action stays and opens the dialog.
  guide->datas = {steps.back()};
  guide->datas[0].target = "btnOK";
  guide->step = 0;
  guide->next = "A";
  shown(a);
  ASSERT_TRUE(guide->masked());
  recorder->clear();
  click(a->btnOK);
  settle();
  EXPECT_FALSE(guide->masked());
  auto tip = mediator<UIShowTip>();
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->txtContent->text(), "亲，你已经脱离新手的幼稚，新手指引已经完毕！！");
  EXPECT_EQ(AppUtil::getLang(tip->btnOK->text()), "知道了");
  EXPECT_EQ(AppUtil::getLang(tip->btnClose->text()), "关闭");
  // A picture is written only when KX_SCREENSHOTS is set. Inside this block dir means that
  // directory and hides the fixture's temporary one.
  if (const char* dir = std::getenv("KX_SCREENSHOTS")) {
    rt::Renderer r;
    r.render(*stage, true);
    EXPECT_TRUE(r.writePng(std::string(dir) + "/guide_end.png"));
  }
}

TEST_F(GuideTest, PanelStepsNameTheTopBarsGeneratedMediators) {
  auto steps = guide->getData(120104);
  ASSERT_EQ(steps.size(), 15u);
  // The step table holds the constant ICON_BAR here; getData() replaces it with the name the panel
  // was given at run time.
  EXPECT_EQ(steps[0].next, top->mainIconPanel->getMediatorName());
  EXPECT_EQ(steps[6].next, top->timePanel->getMediatorName());
  EXPECT_EQ(steps[6].waitNotis, "TimerPanel.Update_Nenu");
  EXPECT_TRUE(guide->getData(120107).empty());
  EXPECT_TRUE(guide->getData(1).empty());
}

// The guide's path rule on a screen of plain views.
TEST_F(GuideTest, PathsStopAtTheLastControlReachedAndGiveNoneBeyondAList) {
  auto s = screen("paths");
  struct Case {
    const char* path;
    std::shared_ptr<KXMediator> want;
  };
  // Numbers in a path count from 1, so "itemsType3" is index 2 and 0 names nothing. A missing
  // member gives the control reached before it, but a number beyond the list gives no target at
  // all, not even the screen.
  const std::vector<Case> cases = {
      {"btnOK", s->btnOK},
      {"itemsType3", s->itemsType[2]},
      {"itemsLine2.btnOK", s->itemsLine[1]->btnOK},
      {"itemsLine1.btnSell", s->itemsLine[0]},  // no such member: the row
      {"btnOK.txtName", s->btnOK},
      {"btnNone", nullptr},     // nothing reached yet
      {"itemsType4", nullptr},  // the list is shorter
      {"itemsType0", nullptr},
      {"itemsNone1", nullptr},
      {"itemsLine3.btnOK", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(guideTarget(*s, c.path), c.want) << c.path;
  auto first = top->mainIconPanel->dragPage->getFirst();
  ASSERT_TRUE(first);
  EXPECT_EQ(guideTarget(*top->mainIconPanel, "dragPage"), first) << "a drag list is its first row in view";
  // With no row in view there is nothing to go on from, so the result is null and not the list
  // itself.
  EXPECT_EQ(guideTarget(*top->timePanel, "dragPage.btnOK"), nullptr) << "no process: the list shows no row";
}

}  // namespace
