/*
 * Checks how the player's lists are fetched and filled. Some cases call fill directly with a
 * made-up reply; the others send the command, look at the one call it makes and answer that
 * through the fake transport. sent holds the outgoing calls and log the notifications, and loops
 * clear both so that index 0 and the last entry belong to the current pass. The body of the
 * notification decides what follows success or failure.
 */
#include <gmock/gmock.h>

#include "kx/control/InitPlayerListCommand.h"
#include "kx/proxy/util/NewsUtil.h"
#include "support/SyncFixture.h"

namespace {

using kxtest::FakeTransport;

using kxsync::list;
using kxsync::obj;
using testing::ElementsAre;

class InitPlayerListCommandTest : public kxsync::Fixture {
 protected:
  void TearDown() override {
    // fill writes this static value, so it would otherwise carry over into later tests.
    NewsUtil::serverStart = 0;
    kxsync::Fixture::TearDown();
  }
  // The actors come as 3, 1 so that sorting would show, and no key is given for the sell list.
  // Under update_op, "2" feeds filmCon and "4" feeds workCon.
  static rt::Value initReply() {
    return obj({
        {"actor_list", list({obj({{"actor_sn", 3}}), obj({{"actor_sn", 1}})})},
        {"director_list", list({obj({{"director_sn", 1}})})},
        {"film_broadcast", list({obj({{"film_sn", 1}})})},
        {"film_list", list({obj({{"film_sn", 4}})})},
        {"film_produce", list({})},
        {"item_list", list({obj({{"item_sn", 1}})})},
        {"news_list", list({obj({{"news_id", 1}})})},
        {"player_op", obj({{"update_op", obj({{"2", 2}, {"4", 1}})}})},
        {"quest_list", list({obj({{"quest_id", 120101}})})},
        {"scenarist_list", list({obj({{"scenarist_sn", 1}})})},
        {"search_list", list({})},
        {"searcher_list", list({obj({{"searcher_sn", 1}})})},
        {"server_start", 1700000000},
        {"work_list", list({obj({{"work_sn", 1}})})},
        {"result_list", list({obj({{"result_sn", 1}})})},
    });
  }
  // Expects sent to be empty beforehand, since it checks for exactly one call.
  void start(rt::Any body) {
    facade->sendNotification(InitPlayerListCommand::NAME, std::move(body));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].target, "Vr_player.get_player_init");
    EXPECT_TRUE(sent[0].args.empty());
  }
};

TEST_F(InitPlayerListCommandTest, TheReplyReplacesEveryList) {
  // Filled first, as an empty list at the end would otherwise prove nothing.
  user->playerSellList.push_back(std::make_shared<FilmProduceSellVO>());
  auto oldActors = user->actorList;
  InitPlayerListCommand::fill(*user, initReply());
  ASSERT_EQ(user->actorList.size(), 2u);
  EXPECT_EQ(user->actorList[0]->actor_sn, 3) << "in the reply's order";
  EXPECT_EQ(user->filmList.size(), 1u);
  EXPECT_EQ(user->playbroadcastList.size(), 1u);
  EXPECT_EQ(user->questList.size(), 1u);
  EXPECT_EQ(user->resultList.size(), 1u);
  EXPECT_EQ(user->workList.size(), 1u);
  EXPECT_TRUE(user->playerSellList.empty()) << "an absent key gives an empty list";
  EXPECT_EQ(user->filmCon, 2);
  EXPECT_EQ(user->workCon, 1);
  EXPECT_EQ(NewsUtil::serverStart, 1700000000);
  EXPECT_THAT(log, ElementsAre(UserProxy::LEFT_SHOW_INFO));
}

TEST_F(InitPlayerListCommandTest, AMapOfRecordsGoesInAscendingKeyOrder) {
  rt::Value actors = rt::Value::object();
  // Sorted as text the keys would run 10, 100, 2, 9; the expected order is by number.
  for (int sn : {10, 9, 2, 100}) actors.set(std::to_string(sn), obj({{"actor_sn", sn}}));
  InitPlayerListCommand::fill(*user, obj({{"actor_list", actors}}));
  std::vector<int> got;
  for (const auto& a : user->actorList) got.push_back(a->actor_sn);
  EXPECT_EQ(got, (std::vector<int>{2, 9, 10, 100}));
}

TEST_F(InitPlayerListCommandTest, CountersStayWithoutTheirBlock) {
  user->filmCon = 4;
  // One reply has a null player_op, the other has "2" directly in it and not under update_op. The
  // 9 must not be picked up, so filmCon stays at 4.
  for (const rt::Value& op : {rt::Value(), obj({{"2", 9}})}) {
    rt::Value reply = initReply();
    reply.set("player_op", op);
    InitPlayerListCommand::fill(*user, reply);
    EXPECT_EQ(user->filmCon, 4);
    EXPECT_EQ(user->actorList.size(), 2u) << "the lists are still filled";
  }
}

TEST_F(InitPlayerListCommandTest, TheBodySaysWhetherTheGameStateFollows) {
  struct Case {
    const char* name;
    rt::Any body;
    const char* last;
  };
  // Only a boolean true leads on to the game state. The number 1 is not taken as true and ends in
  // a plain refresh.
  const Case cases[] = {
      {"true", true, "STATE_CHANGE GameMediator"},
      {"false", false, Notis::UPDATE_USER_INFO},
      {"not a boolean", 1, Notis::UPDATE_USER_INFO},
      {"none", rt::Any(), Notis::UPDATE_USER_INFO},
  };
  for (const Case& c : cases) {
    sent.clear();
    log.clear();
    // Each pass gets a fresh connection that writes to the same sent list.
    AppUtil::AMF = std::make_shared<AMFConnect>("http://game", std::make_unique<FakeTransport>(sent));
    start(c.body);
    answer(0, obj({{"errno", 0}, {"data", initReply()}}));
    ASSERT_FALSE(log.empty()) << c.name;
    EXPECT_EQ(log.back(), c.last) << c.name;
    EXPECT_EQ(user->actorList.size(), 2u) << c.name;
  }
}

TEST_F(InitPlayerListCommandTest, AFailedCallChangesNothingAndLeavesTheLoadingScreen) {
  struct Case {
    const char* name;
    rt::Any body;
    int exits;  // on the way into the game the player must not wait on the loading screen
  };
  struct CountExits : rt::SimpleCommand {
    // A new command object is made for each notification, so the count lives in the test and is
    // reached by reference.
    explicit CountExits(int& n) : n(n) {}
    void execute(const rt::Notification&) override { ++n; }
    int& n;
  };
  int exits = 0;
  facade->registerCommand(Notis::EXIT_LOGIN, [&exits] { return std::make_unique<CountExits>(exits); });
  const Case cases[] = {{"into the game", true, 1}, {"a refresh", false, 0}};
  for (const Case& c : cases) {
    sent.clear();
    log.clear();
    exits = 0;
    AppUtil::AMF = std::make_shared<AMFConnect>("http://game", std::make_unique<FakeTransport>(sent));
    auto actor = std::make_shared<ActorVO>();
    user->actorList = {actor};
    start(c.body);
    // The reply has full data next to its error number. Filling from it would give two actors, so
    // the single old one shows that the error is looked at first.
    answer(0, obj({{"errno", 5}, {"errmsg", "PHP:维护中"}, {"data", initReply()}}));
    EXPECT_TRUE(log.empty()) << c.name;
    ASSERT_EQ(user->actorList.size(), 1u) << c.name;
    EXPECT_EQ(user->actorList[0], actor) << c.name;
    EXPECT_EQ(exits, c.exits) << c.name;
  }
}

}  // namespace
