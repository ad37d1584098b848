/*
 * Checks the renewal of an expired sign-in. It runs as a chain of calls: login_by_session with the
 * stored id and session, then get_player_info, then get_player_init, each sent after the one
 * before is answered. calls holds what was sent and recorder what was announced, so the cases can
 * stop the chain at any link. Only one renewal may run at a time, and it has to be free again
 * after success, failure or a lost connection.
 */
#include <gtest/gtest.h>

#include "kx/control/LoginAginCommand.h"
#include "kx/view/state/LoadingMediator.h"
#include "support/ScreenFixture.h"
#include "support/SourceTree.h"
#include "support/Values.h"

using namespace kxtest;

namespace {

const std::string INFO = "Vr_player.get_player_info";
const std::string INIT = "Vr_player.get_player_init";
const std::string BY_SESSION = "Vr_player.login_by_session";

class LoginAgin : public ::testing::Test, protected ScreenFixture {
 protected:
  LoginAgin() : ScreenFixture(ScreenSetup::started()) {}

  // A complete player signed in and in the game.
  void SetUp() override {
    enter<LoadingMediator>();
    answer(INFO, reply(obj({{"player_id", 7},
                            {"login_session", "s7"},
                            {"player_name", "阿明"},
                            {"company_name", "明星影業"},
                            {"money", 500}})));
    // The loading step waits for these files too; failing them lets it go on without real data.
    loadFail("res/lang/cn/ui.txt");
    loadFail("res/lang/cn/guide.txt");
    loadFail("xml/db.zip");
    answer(INIT, reply(obj({})));
    // Gives the renewal something to empty, and clearing the calls makes later counts start from
    // zero.
    user()->actorList.push_back(std::make_shared<ActorVO>());
    calls.clear();
  }
  // Three game calls whose replies all say the sign-in has expired.
  void threeExpired() {
    // All three calls go out before the first answer, so the second and third expiry arrive while
    // a renewal is already running.
    for (int i = 0; i < 3; ++i) AppUtil::AMF->open("Vr_film.list_" + std::to_string(i));
    for (int i = 0; i < 3; ++i) answer("Vr_film.list_" + std::to_string(i), reply(rt::Value(), 3));
  }
};

TEST_F(LoginAgin, SeveralExpiredRepliesStartOneRenewal) {
  auto game = main()->state();
  ASSERT_EQ(game->getMediatorName(), "GameMediator");
  threeExpired();
  auto renewals = callsOf(BY_SESSION);
  ASSERT_EQ(renewals.size(), 1u);
  EXPECT_EQ(renewals[0]->args.at(0).toInt(), 7);
  EXPECT_EQ(renewals[0]->args.at(1).toString(), "s7");

  auto kept = user();
  answer(BY_SESSION, reply(rt::Value()));
  answer(INFO, reply(obj({{"player_id", 7},
                          {"login_session", "s7"},
                          {"player_name", "阿明"},
                          {"company_name", "明星影業"},
                          {"money", 800}})));
  // Same object as before, so whoever holds the player data sees the new money of 800.
  EXPECT_EQ(user(), kept) << "refreshed, never replaced";
  EXPECT_EQ(kept->playerVO.money, 800);
  // The old list is already empty here, before the reply with the new lists has come.
  EXPECT_TRUE(kept->actorList.empty());
  // The lists are fetched again without a change of state.
  ASSERT_EQ(callsOf(INIT).size(), 1u);
  answer(INIT, reply(obj({})));
  EXPECT_EQ(recorder->count(Notis::UPDATE_USER_INFO), 1);
  EXPECT_EQ(recorder->count(Notis::EXIT_LOGIN), 0);
  EXPECT_EQ(main()->state(), game) << "the game state stays in place";

  // Once done, a later expiry renews again.
  AppUtil::send(Notis::LOGIN_AGIN);
  // Two in all: the first renewal's call is still in the list.
  EXPECT_EQ(callsOf(BY_SESSION).size(), 2u);
}

TEST_F(LoginAgin, AFailedRenewalReturnsToSignIn) {
  struct Case {
    const char* failing;
  };
  for (const Case& c : {Case{"Vr_player.login_by_session"}, Case{"Vr_player.get_player_info"}}) {
    calls.clear();
    recorder->clear();
    AppUtil::send(Notis::LOGIN_AGIN);
    // For the second case the session call has to succeed first, as the player info is asked for
    // only after it.
    if (std::string(c.failing) == INFO) answer(BY_SESSION, reply(rt::Value()));
    answer(c.failing, reply(rt::Value(), 1));
    EXPECT_EQ(recorder->count(Notis::EXIT_LOGIN), 1) << c.failing;
    EXPECT_TRUE(callsOf(INIT).empty()) << c.failing;
    // If this stayed true, the second pass would start no renewal and find no call to answer.
    EXPECT_FALSE(LoginAginCommand::running()) << c.failing;
  }
}

TEST_F(LoginAgin, ARenewalDroppedWithItsConnectionDoesNotBlockTheNext) {
  AppUtil::send(Notis::LOGIN_AGIN);
  ASSERT_EQ(callsOf(BY_SESSION).size(), 1u);
  // A new sign-in makes a new game connection; the old one goes with its calls.
  AppUtil::AMF = std::make_shared<AMFConnect>("http://127.0.0.1/other", std::make_unique<FakeTransport>(calls));
  // The first renewal was never answered, yet this one starts. Both connections write to calls,
  // hence the count of two.
  AppUtil::send(Notis::LOGIN_AGIN);
  EXPECT_EQ(callsOf(BY_SESSION).size(), 2u);
}

TEST_F(LoginAgin, AnExpiryDuringALoadingRenewsNothing) {
  // A second sign-in: the model of the first exists, but this sign-in has no player yet.
  enter<LoadingMediator>();
  // The same code 3 that starts a renewal in the game leads back to the sign-in here.
  answer(INFO, reply(rt::Value(), 3));
  EXPECT_TRUE(callsOf(BY_SESSION).empty());
  EXPECT_EQ(recorder->count(Notis::EXIT_LOGIN), 1);
}

// Builds the fixture by itself, because the SetUp of LoginAgin would already sign a player in.
TEST(LoginAginAlone, BeforeAnyPlayerNothingHappens) {
  ScreenFixture fx(ScreenSetup::started());
  AppUtil::send(Notis::LOGIN_AGIN);
  EXPECT_TRUE(fx.calls.empty());
}

}  // namespace
