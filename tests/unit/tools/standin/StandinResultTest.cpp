// The stand-in's result messages: one per ended job, search and burn, whichever way it ended,
// delivered in the reply that ended it and in the start-of-game lists; and marking them read.

#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/amf/Remoting.h"
#include "standin/Gateway.h"
#include "standin/Standin.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using rt::Value;

// The clock's first reading. The job, search and burn ends are written as offsets from it, so
// moving `now` decides which of them are over.
constexpr double kStart = 2000000000;

class StandinResult : public testing::Test {
 protected:
  void SetUp() override {
    server = std::make_unique<standin::Standin>(standin::Options{});
    // The clock reads `now` through `this` each time it is asked, so a test moves time by
    // assigning to the member.
    server->setClockSource([this] { return now; });
    server->world().accounts.create("player", "secret1");
    handlers = standin::gameHandlers();
    // Stand-ins for calls that end a process by taking it off its list, or by clearing its end.
    handlers["Test.take_burn"] = [](standin::Call& c) {
      // Empties the list outright, so the burn's end has to be noticed from its disappearance.
      c.player().list("film_produce").clear();
      return Value(true);
    };
    handlers["Test.clear_search"] = [](standin::Call& c) {
      // The entry stays on the list with its end cleared, the second way a process can finish.
      // Index 0 requires a search to be seeded first.
      c.player().list("search_list")[0]["status_time"] = 0;
      return Value(true);
    };
    handlers["Test.refuse_after_taking_jobs"] = [](standin::Call& c) -> Value {
      c.player().list("work_list").clear();
      // Thrown after the list is cleared. The change stays although the reply is an error, so the
      // result must be kept for a later reply.
      throw standin::CallError{1, "PHP:不行"};
    };
    const standin::Account* a = server->world().accounts.signIn("player", "secret1");
    ASSERT_NE(a, nullptr);
    // Logging in through `call` also stores the session that the later requests send.
    ASSERT_EQ(call("Vr_platform.kx_login", {a->id, a->session, "1"}).get("errno").toInt(), 0);
  }

  Value call(const std::string& method, const std::vector<Value>& args = {}) {
    standin::GatewayAnswer a =
        standin::runGateway(server->world(), handlers, standin::Envelope::Game, rt::encodeCall(method, args), session);
    // The gateway gives a new session just on some answers; an empty one must not overwrite the
    // session in use.
    if (!a.newSession.empty()) session = a.newSession;
    auto reply = rt::decodeReply(a.body);
    EXPECT_TRUE(reply) << method;
    // A reply that cannot be decoded is reported above and becomes an empty value. An ASSERT
    // cannot be used here, because it returns without a value.
    return reply ? reply->body : Value();
  }
  Json results() { return server->playerState("player")["result_list"]; }

  double now = kStart;
  std::unique_ptr<standin::Standin> server;
  standin::HandlerTable handlers;
  std::string session;
};

TEST_F(StandinResult, EachKindEndsByTheClockIntoOneUnreadResult) {
  // One job, one search and two burns with different ends, each tied to a named actor, scout or
  // film so that the result text can be checked in full.
  server->seedPlayer(
      "player",
      {{"actor_list", {{{"actor_sn", 11}, {"actor_name", "林青"}}}},
       {"searcher_list", {{{"searcher_sn", 21}, {"searcher_name", "老马"}}}},
       {"film_list", {{{"film_sn", 31}, {"film_name", "都市风云"}, {"status", 3}}}},
       {"work_list", {{{"work_sn", 41}, {"actor_sn", 11}, {"work_id", 5}, {"end_time", kStart + 600}}}},
       {"search_list", {{{"search_sn", 51}, {"searcher_sn", 21}, {"search_id", 3}, {"status_time", kStart + 900}}}},
       {"film_produce",
        {{{"produce_sn", 61},
          {"film_sn", 31},
          {"produce_type", 1},
          {"produce_quantity", 200},
          {"event_time", kStart + 60}},
         {{"produce_sn", 62},
          {"film_sn", 31},
          {"produce_type", 3},
          {"produce_quantity", 40},
          {"event_time", kStart + 7200}}}}});
  EXPECT_TRUE(call("Vr_player.get_player_info").get("cmd").get("update_result").isUndefined());

  // Past the job's end at 600 and the first burn's at 60, and exactly at the search's end, which
  // counts as over. The second burn, due at 7200, is still running.
  now = kStart + 900;
  Value got = call("Vr_player.get_player_info").get("cmd").get("update_result");
  ASSERT_EQ(got.size(), 3u);
  // Results are grouped as job, search, burn, not sorted by time: the burn ended first and comes
  // last. `eventTime` is the moment the process was due to end, not the later moment the call
  // noticed it.
  struct Expected {
    int type, eventId, eventSn;
    double eventTime;
    const char* text;
  } expected[] = {
      {1, 5, 41, kStart + 600, "林青的「电视剧配角」结束了：经验+0，熟练度+0，金钱+0。"},
      {2, 3, 51, kStart + 900, "星探老马在「全城搜寻」中四处打听，这次一无所获。"},
      {3, 1, 61, kStart + 60, "《都市风云》的200张普通CD刻录完成，已入库。"},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    const Value r = got.at(i);
    EXPECT_EQ(r.get("result_type").toInt(), expected[i].type) << i;
    EXPECT_EQ(r.get("event_id").toInt(), expected[i].eventId) << i;
    EXPECT_EQ(r.get("event_sn").toInt(), expected[i].eventSn) << i;
    EXPECT_EQ(r.get("event_time").toNumber(), expected[i].eventTime) << i;
    EXPECT_EQ(r.get("text").toString(), expected[i].text) << i;
    EXPECT_EQ(r.get("result_status").toInt(), 0) << i;
  }
  EXPECT_TRUE(call("Vr_player.get_player_info").get("cmd").get("update_result").isUndefined());  // once

  now = kStart + 7200;  // an HD burn (any type but 1) reports CD kind 2
  Value hd = call("Vr_player.get_player_info").get("cmd").get("update_result");
  ASSERT_EQ(hd.size(), 1u);
  EXPECT_EQ(hd.at(0).get("event_id").toInt(), 2);
  EXPECT_EQ(hd.at(0).get("text").toString(), "《都市风云》的40张高清CD刻录完成，已入库。");
  Value start = call("Vr_player.get_player_init").get("data").get("result_list");
  // The three results from the earlier call plus the HD burn: the start-of-game list keeps results
  // that were already delivered.
  EXPECT_EQ(start.size(), 4u);
}

TEST_F(StandinResult, AProcessEndedByTheCallItselfReportsInThatReply) {
  server->seedPlayer("player",
                     {{"film_produce", {{{"produce_sn", 61}, {"produce_quantity", 5}, {"event_time", kStart + 3600}}}},
                      {"search_list", {{{"search_sn", 51}, {"search_id", 9}, {"status_time", kStart + 3600}}}},
                      {"work_list", {{{"work_sn", 41}, {"work_id", 1}, {"end_time", kStart + 3600}}}}});
  // Before the ends at 3600, so the clock cannot be what finishes these processes.
  now = kStart + 100;
  Value taken = call("Test.take_burn").get("cmd").get("update_result");
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken.at(0).get("event_sn").toInt(), 61);
  EXPECT_EQ(taken.at(0).get("event_time").toNumber(), kStart + 100);  // it ended now, not at its old end

  Value cleared = call("Test.clear_search").get("cmd").get("update_result");
  ASSERT_EQ(cleared.size(), 1u);
  EXPECT_EQ(cleared.at(0).get("event_sn").toInt(), 51);
  EXPECT_EQ(cleared.at(0).get("text").toString(), "星探四处打听，这次一无所获。");  // no such search or scout
  // The end was already 0 before this call, so clearing it again is not a second ending.
  EXPECT_TRUE(call("Test.clear_search").get("cmd").get("update_result").isUndefined());

  // A refused call that still took a job off: its result comes with the next reply.
  EXPECT_EQ(call("Test.refuse_after_taking_jobs").get("errno").toInt(), 1);
  Value next = call("Vr_player.get_player_info").get("cmd").get("update_result");
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next.at(0).get("event_sn").toInt(), 41);
  // One each for the burn, the search and the job, so the refused call neither lost its result nor
  // stored it twice.
  EXPECT_EQ(results().size(), 3u);
}

TEST_F(StandinResult, ReadingMarksOnlyTheDueResults) {
  // Three results around the current time: ten seconds past, exactly now, and one second ahead.
  // None carries a status, so reading has to add it.
  server->seedPlayer("player", {{"result_list",
                                 {{{"result_sn", 1}, {"event_time", kStart - 10}},
                                  {{"result_sn", 2}, {"event_time", kStart}},
                                  {{"result_sn", 3}, {"event_time", kStart + 1}}}}});
  EXPECT_EQ(call("Vr_result.read_result").get("errno").toInt(), 0);
  Json r = results();
  EXPECT_EQ(r[0]["result_status"], 1);
  // A result dated exactly now is due; the next one, a second later, stays unread.
  EXPECT_EQ(r[1]["result_status"], 1);
  EXPECT_EQ(r[2]["result_status"], 0);
}

}  // namespace
