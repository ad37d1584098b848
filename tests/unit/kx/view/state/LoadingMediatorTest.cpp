/*
 * Drives the loading state step by step: the test itself answers or fails the text files, the data
 * archive and the player call, then looks at the progress shown and at where the player is sent.
 * When loading ends with a complete record, the start-of-game call INIT goes out; an incomplete
 * one asks for the opening story instead. The archive's tables in AppUtil::db and the player model
 * outlive a single loading, so several tests enter the state twice to check what carries over.
 */
#include <gtest/gtest.h>

#include "kx/util/DBUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/state/LoadingMediator.h"
#include "kx/view/ui/system/UIAnimation.h"
#include "runtime/uipkg/Builder.h"
#include "support/ScreenFixture.h"
#include "support/SourceTree.h"
#include "support/Values.h"

using namespace kxtest;

namespace {

const std::string UI = "res/lang/cn/ui.txt";
const std::string GUIDE = "res/lang/cn/guide.txt";
const std::string DB = "xml/db.zip";
const std::string INFO = "Vr_player.get_player_info";
const std::string INIT = "Vr_player.get_player_init";

// The parts of the opening story asked for.
std::vector<int> storyParts(const NotificationRecorder& heard) {
  // Each request for the story screen carries its part number as data, so a player with a name but
  // no company gives {2}.
  std::vector<int> out;
  for (const auto& data : heard.requests(UIAnimation::NAME)) out.push_back(static_cast<int>(data.value().toInt()));
  return out;
}

// Id 7 gets the session "s7". An empty name or company marks a player who has not finished the
// opening story.
rt::Value player(int id, std::string name, std::string company, int money = 0) {
  return obj({{"player_id", id},
              {"login_session", "s" + std::to_string(id)},
              {"player_name", std::move(name)},
              {"company_name", std::move(company)},
              {"money", money}});
}

class Loading : public ::testing::Test, protected ScreenFixture {
 protected:
  Loading() : ScreenFixture(ScreenSetup::started()) {}

  // Puts the real loading art into the state's view.
  void withArt(LoadingMediator& m) {
    auto parsed = rt::uipkg::parse(sourceFile("data/res/lang/cn/loading.ui"));
    ASSERT_TRUE(parsed.package) << parsed.error;
    m.view()->setArt(rt::uipkg::create(*parsed.package, "UI_Loading"), parsed.package->stageWidth,
                     parsed.package->stageHeight);
    ASSERT_TRUE(m.view()->loading);
    ASSERT_TRUE(m.view()->txt);
  }
  // One whole loading, answered in the order ui, guide, player[, archive]: the texts shown
  // from the start on.
  std::vector<std::string> signIn(const rt::Value& info, bool expectArchive) {
    // The common texts are in from start-up on.
    AppUtil::lang->add("ui", sourceFile("data/res/lang/cn/ui.txt"));
    // Entering the state sends its requests; the art goes in before the first text is read,
    // because the text field belongs to the art.
    auto m = enter<LoadingMediator>();
    withArt(*m);
    std::vector<std::string> shown;
    auto note = [&] { shown.push_back(m->view()->txt->text()); };
    // One step, the state's own check, is counted before anything is answered, so the first text
    // is already above 0 %.
    note();
    EXPECT_TRUE(loadOk(UI, sourceFile("data/res/lang/cn/ui.txt")));
    note();
    EXPECT_TRUE(loadOk(GUIDE, "hello=你好\n"));
    note();
    answer(INFO, reply(info));
    note();
    if (expectArchive) {
      EXPECT_TRUE(loadOk(DB, sourceFile("data/xml/db.zip")));
      note();
    } else {
      // False means that no load of the archive is waiting.
      EXPECT_FALSE(loadOk(DB, "")) << "the archive is read once per run";
    }
    EXPECT_EQ(m->view()->loading->currentFrame(), 100);
    return shown;
  }
};

// The first run has five steps: the own check, ui, guide, the player and the archive, at 20 %
// each. The second needs no archive, so four steps give 25 % each.
TEST_F(Loading, ProgressOfAFirstAndASecondSignInOfTheRun) {
  // The state's own check counts as soon as every request is out, so answers given at once
  // could not finish the loading early.
  EXPECT_EQ(signIn(player(7, "阿明", "明星影業"), true),
            (std::vector<std::string>{"数据加载中： 20%", "数据加载中： 40%", "数据加载中： 60%", "数据加载中： 80%",
                                      "数据加载中： 100%"}));
  ASSERT_TRUE(AppUtil::db);
  EXPECT_FALSE(AppUtil::db->actor().empty());
  EXPECT_EQ(AppUtil::lang->get("@guide.hello"), "你好");
  EXPECT_EQ(callsOf(INIT).size(), 1u);
  EXPECT_FALSE(loader->cache().getCahce(UI)) << "read files leave the cache";
  // Closes the first sign-in's INIT call before the state is entered again. Recorded calls add up
  // over the test, so the later count of 2 means one from each sign-in.
  answer(INIT, reply(obj({})));

  EXPECT_EQ(
      signIn(player(7, "阿明", "明星影業"), false),
      (std::vector<std::string>{"数据加载中： 25%", "数据加载中： 50%", "数据加载中： 75%", "数据加载中： 100%"}));
  EXPECT_EQ(callsOf(INIT).size(), 2u);
}

// The percentage is cut, not rounded: 0.999 gives 99, so 100 appears only when loading is
// complete. Frames start at 1, which is why 0 % shows frame 1.
TEST_F(Loading, HundredPercentIsShownAndTheFrameFollowsThePercentage) {
  auto m = enter<LoadingMediator>();
  withArt(*m);
  AppUtil::lang->add("ui", "loading=数据加载中： {0}%\n");
  struct Case {
    double p;
    const char* text;
    int frame;
  };
  for (const Case& c : {Case{0, "数据加载中： 0%", 1}, Case{1.0 / 3, "数据加载中： 33%", 33},
                        Case{0.999, "数据加载中： 99%", 99}, Case{1, "数据加载中： 100%", 100}}) {
    m->view()->percent(c.p);
    EXPECT_EQ(m->view()->txt->text(), c.text) << c.p;
    EXPECT_EQ(m->view()->loading->currentFrame(), c.frame) << c.p;
  }
}

TEST_F(Loading, TheArtIsStretchedToTheScreenOnEachAxis) {
  // The size is set before the art goes in. The art's own stage is 1024 by 768, so x scales by
  // 1.25 and y by 0.9375; proportions are not kept.
  AppUtil::size = rt::Rect{0, 0, 1280, 720};
  auto m = enter<LoadingMediator>();
  withArt(*m);
  auto art = m->view()->getChildAt(0);
  EXPECT_DOUBLE_EQ(art->scaleX(), 1280.0 / 1024);
  EXPECT_DOUBLE_EQ(art->scaleY(), 720.0 / 768);
}

// No name leads to story part 1, a name without a company to part 2, and both to no story but one
// INIT call.
TEST(LoadingRoute, TheRecordDecidesWhereThePlayerGoes) {
  struct Case {
    const char* name;
    const char* company;
    std::vector<int> story;
    std::size_t lists;
  };
  for (const Case& c : {Case{"", "", {1}, 0}, Case{"阿明", "", {2}, 0}, Case{"阿明", "明星影業", {}, 1}}) {
    // A new fixture for each case keeps the recorder and the call list from carrying over.
    ScreenFixture fx(ScreenSetup::started());
    fx.enter<LoadingMediator>();
    fx.answer(INFO, reply(player(7, c.name, c.company)));
    // Failed loads count as finished steps too, so these three complete the loading and trigger
    // the routing.
    fx.loadFail(UI);
    fx.loadFail(GUIDE);
    fx.loadFail(DB);
    EXPECT_EQ(storyParts(*fx.recorder), c.story) << c.name << "/" << c.company;
    auto story = AppUtil::facade->retrieveMediatorAs<UIAnimation>(UIAnimation::NAME);
    EXPECT_EQ(story != nullptr, !c.story.empty()) << "the screen layer made the story's screen";
    if (story) {
      EXPECT_EQ(story->move, c.story.at(0));
    }
    EXPECT_EQ(fx.callsOf(INIT).size(), c.lists) << c.name << "/" << c.company;
  }
}

TEST_F(Loading, AFailedPlayerCallReturnsToSignInAndNothingFollows) {
  enter<LoadingMediator>();
  answer(INFO, reply(rt::Value(), 1));
  // The refusal, errno 1, sends the player back at once, while the three loads are still open.
  // Ending them afterwards must not start the routing.
  EXPECT_EQ(recorder->count(Notis::EXIT_LOGIN), 1);
  loadFail(UI);
  loadFail(GUIDE);
  loadFail(DB);
  EXPECT_TRUE(calls.size() == 1) << "no start-of-game lists after a failure";
  EXPECT_TRUE(storyParts(*recorder).empty());
}

TEST_F(Loading, AnotherAccountInTheSameRunInheritsNothing) {
  enter<LoadingMediator>();
  answer(INFO, reply(player(7, "阿明", "明星影業", 90000)));
  loadFail(UI);
  loadFail(GUIDE);
  loadFail(DB);
  // Held on to so that the second sign-in can be compared with the same object.
  auto first = user();
  ASSERT_TRUE(first);
  first->actorList.push_back(std::make_shared<ActorVO>());
  first->triggerList.emplace_back(std::make_shared<FilmVO>());
  first->talkList.push_back(rt::Value("hi"));
  first->filmCon = 3;
  first->buyFilmCon = 2;
  first->vip1Con = 1;
  answer(INIT, reply(obj({})));

  enter<LoadingMediator>();
  // The second account's record lacks a field the first had.
  rt::Value second = obj({{"player_id", 8}, {"login_session", "s8"}, {"player_name", "阿芳"}});
  // The second loading's files stay unanswered: the model must already be clean once the player
  // reply is handled, not just when loading ends.
  answer(INFO, reply(second));
  auto now = user();
  EXPECT_EQ(now, first) << "one player model for the run";
  EXPECT_EQ(now->userVO().player_id, 8);
  EXPECT_EQ(now->userVO().login_session, "s8");
  EXPECT_EQ(now->playerVO.player_name, "阿芳");
  EXPECT_EQ(now->playerVO.money, 0);
  EXPECT_EQ(now->playerVO.company_name, "");
  EXPECT_TRUE(now->actorList.empty());
  EXPECT_TRUE(now->triggerList.empty());
  EXPECT_TRUE(now->talkList.empty());
  EXPECT_EQ(now->filmCon, 0);
  EXPECT_EQ(now->buyFilmCon, 0) << "the first player's bought quotas are not the second's";
  EXPECT_EQ(now->vip1Con, 0);
}

// Counterpart of the test above: both records carry player_id 7, so the quota of 2 survives the
// second sign-in.
TEST_F(Loading, TheSamePlayerSigningInAgainKeepsTheBoughtQuotas) {
  enter<LoadingMediator>();
  answer(INFO, reply(player(7, "阿明", "明星影業")));
  loadFail(UI);
  loadFail(GUIDE);
  loadFail(DB);
  user()->buyFilmCon = 2;
  answer(INIT, reply(obj({})));

  enter<LoadingMediator>();
  answer(INFO, reply(player(7, "阿明", "明星影業")));
  EXPECT_EQ(user()->buyFilmCon, 2);
}

TEST_F(Loading, AnArchiveThatCannotBeLoadedLeavesEmptyTablesAndIsTriedAgain) {
  enter<LoadingMediator>();
  answer(INFO, reply(player(7, "阿明", "明星影業")));
  loadFail(UI);
  loadFail(GUIDE);
  ASSERT_TRUE(loadFail(DB));
  // After the failure the store exists but its tables are empty, so code that reads it finds no
  // rows instead of a null pointer.
  ASSERT_TRUE(AppUtil::db);
  EXPECT_TRUE(AppUtil::db->actor().empty());
  answer(INIT, reply(obj({})));

  enter<LoadingMediator>();
  answer(INFO, reply(player(7, "阿明", "明星影業")));
  // True shows that the archive was requested again; a store left by a failed load does not count
  // as read.
  EXPECT_TRUE(loadOk(DB, sourceFile("data/xml/db.zip")));
  EXPECT_FALSE(AppUtil::db->actor().empty());
}

TEST_F(Loading, AnswersAfterTheStateHasGoneAreIgnored) {
  auto m = enter<LoadingMediator>();
  // Replaces the loading state while its requests are still open.
  AppUtil::send(Notis::STATE_CHANGE, std::make_shared<rt::Mediator>("Other"));
  answer(INFO, reply(player(7, "阿明", "明星影業")));
  loadFail(UI);
  loadFail(GUIDE);
  EXPECT_TRUE(loadOk(DB, sourceFile("data/xml/db.zip")));
  // The late player reply creates no player model and starts no INIT call, whereas the archive,
  // which belongs to the run and not to the state, is still taken in.
  EXPECT_FALSE(user());
  EXPECT_TRUE(callsOf(INIT).empty());
  EXPECT_TRUE(AppUtil::db) << "the store is kept for the run all the same";
}

}  // namespace
