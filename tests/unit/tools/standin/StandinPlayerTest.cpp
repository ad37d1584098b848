// The stand-in's road into the game: random names, role and company creation, the start-of-game
// lists and quest submission, called as the client calls them.

#include "runtime/net/RemotingConnection.h"
#include "standin/PlayerCalls.h"
#include "support/NetFixture.h"

namespace rt {
namespace {

// Unlike a direct handler call, each request here goes over a connection to the server's gateways.
// Accounts sign in at the account gateway, and the game connection then carries the session.
class StandinPlayer : public NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    // The base SetUp has to run first, as the connection is built on its http and server.
    game = std::make_unique<RemotingConnection>(http, server.gameGateway());
  }
  void TearDown() override {
    // Dropped before the base TearDown, so the connection doesn't outlive the http it was made
    // with.
    game.reset();
    NetFixture::TearDown();
  }

  Value call(const std::string& target, const std::vector<Value>& args = {}) { return callOn(*game, target, args); }
  // Turns the asynchronous call into a plain one: whichever callback fires stores its value in
  // `out`, and runUntil waits for that. A transport error comes back as a string starting "error:
  // ", so reading errno from it won't give a proper reply.
  Value callOn(RemotingConnection& c, const std::string& target, const std::vector<Value>& args) {
    std::optional<Value> out;
    c.call(target, args,
           {[&](const Value& v) { out = v; }, [&](const Value& v) { out = v; },
            [&](RemotingConnection::ErrorKind, const std::string& m) { out = Value("error: " + m); }});
    runUntil([&] { return out.has_value(); });
    return out.value_or(Value());
  }
  // A new account signed in to the game on `c`.
  void signIn(RemotingConnection& c, const std::string& name) {
    // The login at the account gateway yields the account and session that kx_login needs to bind
    // `c` to the player. The ASSERT leaves only this helper, so a failed sign-in shows up again in
    // the caller's later checks.
    addAccount(name, "pw1234");
    RemotingConnection account(http, server.accountGateway());
    Value d = callOn(account, "Nemi_member.login", {name, "pw1234"}).get("data");
    ASSERT_EQ(callOn(c, "Vr_platform.kx_login", {d.get("account"), d.get("session"), "1"}).get("errno").toInt(), 0);
  }
  std::unique_ptr<RemotingConnection> game;
};

TEST_F(StandinPlayer, NewPlayerCreatesRoleThenCompany) {
  signIn(*game, "new");
  Value info = call("Vr_player.get_player_info").get("data");
  EXPECT_EQ(info.get("player_name").toString(), "");
  EXPECT_EQ(info.get("company_name").toString(), "");

  // Error 4 means the step isn't open at this point: a company before the role here, and a second
  // role further down, even though that name is free and of proper length.
  EXPECT_EQ(call("Vr_player.create_company", {"东方影业", 1}).get("errno").toInt(), 4);  // role first
  std::string name = call("Vr_player.random_name", {2}).get("data").toString();
  // A suggested name must pass create_role's own lower limit of 4, because it is submitted
  // unchanged.
  EXPECT_GE(standin::nameLength(name), 4);
  Value role = call("Vr_player.create_role", {name, 2, 3});
  ASSERT_EQ(role.get("errno").toInt(), 0);
  EXPECT_EQ(role.get("cmd").get("update_player").get("player_name").toString(), name);
  EXPECT_EQ(role.get("cmd").get("update_player").get("sex").toInt(), 2);
  EXPECT_EQ(role.get("cmd").get("update_player").get("origin_id").toInt(), 3);
  EXPECT_EQ(call("Vr_player.create_role", {"另一个名字", 1, 1}).get("errno").toInt(), 4);  // only once

  std::string company = call("Vr_player.random_company").get("data").toString();
  EXPECT_FALSE(company.empty());
  Value made = call("Vr_player.create_company", {company, 7});
  ASSERT_EQ(made.get("errno").toInt(), 0);
  EXPECT_EQ(made.get("cmd").get("update_player").get("company_name").toString(), company);
  EXPECT_EQ(made.get("cmd").get("update_player").get("city_id").toInt(), 7);
  // Read back with a fresh call, so the name is known to be stored and not merely echoed in the
  // reply.
  EXPECT_EQ(call("Vr_player.get_player_info").get("data").get("company_name").toString(), company);
}

TEST_F(StandinPlayer, NamesRefusedWhenTakenOrBadlySized) {
  signIn(*game, "first");
  ASSERT_EQ(call("Vr_player.create_role", {"陈家明", 1, 1}).get("errno").toInt(), 0);
  ASSERT_EQ(call("Vr_player.create_company", {"嘉禾影业", 1}).get("errno").toInt(), 0);

  // A second connection with its own account on the same server, as a name counts as taken across
  // players.
  RemotingConnection other(http, server.gameGateway());
  signIn(other, "second");
  // A Chinese character counts 2 and a Latin letter 1, with 4 to 16 allowed: "abc" is 3, while
  // "abcd" at 4 just passes. Error 1 is a taken name, 2 a bad length.
  struct Case {
    const char* method;
    Value name;
    int errNo;
  } cases[] = {
      {"Vr_player.create_role", "陈家明", 1},              // taken
      {"Vr_player.create_role", "陈", 2},                  // 2, below 4
      {"Vr_player.create_role", "abc", 2},                 // 3
      {"Vr_player.create_role", "一二三四五六七八九", 2},  // 18, above 16
      {"Vr_player.create_role", "一二三四五六七八", 0},    // 16: the upper limit
      {"Vr_player.create_company", "嘉禾影业", 1},
      {"Vr_player.create_company", "abcdefghijklmnopq", 2},
      {"Vr_player.create_company", "abcd", 0},
  };
  // The order of the rows matters. They share one player, so the accepted role must come after the
  // refused ones, or those would get error 4, and before the company rows, which need a role.
  for (const Case& c : cases) {
    Value r = callOn(other, c.method, {c.name, 1, 1});
    EXPECT_EQ(r.get("errno").toInt(), c.errNo) << c.method << " " << c.name.toString();
    if (c.errNo == 1) {
      EXPECT_NE(r.get("errmsg").toString().find("已被使用"), std::string::npos);
    }
  }
}

TEST_F(StandinPlayer, StartLists) {
  signIn(*game, "quests");
  Value init = call("Vr_player.get_player_init").get("data");
  // Every key must be present even for a brand-new account with nothing to put in it.
  for (const char* k : {"actor_list", "director_list", "film_broadcast", "film_list", "film_produce", "film_sell",
                        "item_list", "news_list", "player_op", "quest_list", "scenarist_list", "search_list",
                        "searcher_list", "server_start", "work_list", "result_list"})
    EXPECT_TRUE(init.has(k)) << k;
  // A new player begins with the single quest 120100 at status 0.
  ASSERT_EQ(init.get("quest_list").size(), 1u);
  EXPECT_EQ(init.get("quest_list").at(0).get("quest_id").toInt(), 120100);
  EXPECT_EQ(init.get("quest_list").at(0).get("status").toInt(), 0);
  EXPECT_GT(init.get("server_start").toNumber(), 0);
}

}  // namespace
}  // namespace rt
