/*
 * Feeds server blocks to the update command and checks three things: how records merge into the
 * player's lists, which notices go out and in what order, and how finished quests are submitted
 * and followed by the next one. Merge tests fill the player model, send one block and compare
 * lists and log. Quest tests also answer the recorded calls, because the next submission or quest
 * screen comes only with the reply. Two keys that look alike behave differently: "update_quset"
 * merges quests into the list, while "update_quest" tests them for submission and leaves the list
 * alone.
 */
#include <gmock/gmock.h>

#include "kx/control/UpdateUserCommand.h"
#include "support/SyncFixture.h"

namespace {

using kxtest::FakeTransport;

using kxsync::list;
using kxsync::obj;
using testing::ElementsAre;
using U = UpdateUserCommand;

class UpdateUserCommandTest : public kxsync::Fixture {
 protected:
  // Replaces the list with new records at level 1 named after their serial, such as "A7", so that
  // a later difference can only come from the block.
  void actors(std::initializer_list<int> serials) {
    user->actorList.clear();
    for (int sn : serials) {
      auto a = std::make_shared<ActorVO>();
      a->actor_sn = sn;
      a->level = 1;
      a->actor_name = "A" + std::to_string(sn);
      user->actorList.push_back(a);
    }
  }
  std::vector<int> actorSerials() const {
    std::vector<int> out;
    for (const auto& a : user->actorList) out.push_back(a->actor_sn);
    return out;
  }
};

// Each case starts from actors 5 and 7 and sends one block. A record whose serial is held changes
// that object, a new serial goes to the end of the list, and a record without a usable serial is
// dropped without stopping those after it.
TEST_F(UpdateUserCommandTest, ListsMergeBySerialAndAppendNewOnes) {
  struct Case {
    const char* name;
    rt::Value actors;
    std::vector<int> serials;
    int levelOf7;
  };
  const Case cases[] = {
      {"a known one changes in place", list({obj({{"actor_sn", 7}, {"level", 9}})}), {5, 7}, 9},
      {"a new one is appended", list({obj({{"actor_sn", 9}, {"level", 3}})}), {5, 7, 9}, 1},
      {"known and new together", list({obj({{"actor_sn", 9}}), obj({{"actor_sn", 7}, {"level", 4}})}), {5, 7, 9}, 4},
      {"one record, not in a list", obj({{"actor_sn", 7}, {"level", 6}}), {5, 7}, 6},
      {"a serial as text", list({obj({{"actor_sn", "7"}, {"level", 8}})}), {5, 7}, 8},
      // Nothing could ever match a record without its serial: each copy would be another row.
      {"no serial: refused", list({obj({{"level", 2}}), obj({{"actor_sn", 7}, {"level", 3}})}), {5, 7}, 3},
      {"a null serial: refused", list({obj({{"actor_sn", rt::Value::null()}})}), {5, 7}, 1},
      {"a fraction for a serial: refused", list({obj({{"actor_sn", 8.5}})}), {5, 7}, 1},
      {"an element that is no record", list({3, obj({{"actor_sn", 7}, {"level", 5}})}), {5, 7}, 5},
  };
  for (const Case& c : cases) {
    actors({5, 7});
    // Holds the object itself, so the test can tell a change in place from a replacement with
    // equal values. Screens that keep such a pointer rely on this.
    auto seven = user->actorList[1];
    log.clear();
    update(obj({{"update_actor", c.actors}}));
    EXPECT_EQ(actorSerials(), c.serials) << c.name;
    EXPECT_EQ(user->actorList[1], seven) << c.name << ": records change in place";
    EXPECT_EQ(seven->level, c.levelOf7) << c.name;
    EXPECT_EQ(seven->actor_name, "A7") << c.name << ": undeclared keys keep their values";
    // The notice goes out once per list in the block, however many records it has, and even when
    // every record was refused, as with the null serial.
    EXPECT_THAT(log, ElementsAre(U::UPDATE_ACTOR_LIST)) << c.name;
  }
}

// The limit counts records that would be new, over all lists of a block together. A block past it
// is refused as a whole, so its player part is not applied either.
TEST_F(UpdateUserCommandTest, ABlockAddsAtMostTheBoundOfRecords) {
  auto records = [](const char* serialKey, int from, std::size_t n) {
    std::vector<rt::Value> out;
    for (std::size_t i = 0; i < n; ++i) out.push_back(obj({{serialKey, from + static_cast<int>(i)}}));
    return out;
  };
  const std::size_t max = U::MAX_ADDED_RECORDS;
  // Holds 2 * max + 2 records, of which only the first max are new: the second half repeats their
  // serials, and 5 and 7 are already in the list.
  std::vector<rt::Value> knownAndRepeated = records("actor_sn", 100, max);
  for (const rt::Value& r : records("actor_sn", 100, max)) knownAndRepeated.push_back(r);
  knownAndRepeated.push_back(obj({{"actor_sn", 5}}));
  knownAndRepeated.push_back(obj({{"actor_sn", 7}}));
  struct Case {
    const char* name;
    rt::Value block;
    std::size_t added;  // 0 and not merged when past the bound
    bool merged;
  };
  const Case cases[] = {
      {"the bound of new actors", obj({{"update_actor", list(records("actor_sn", 100, max))}}), max, true},
      {"one past it", obj({{"update_actor", list(records("actor_sn", 100, max + 1))}}), 0, false},
      {"past it over two lists",
       obj({{"update_actor", list(records("actor_sn", 100, max / 2 + 1))},
            {"update_items", list(records("item_sn", 1, max / 2 + 1))}}),
       0, false},
      // Records already held, repeated serials and refused records add nothing.
      {"the bound, with known and repeated ones", obj({{"update_actor", list(knownAndRepeated)}}), max, true},
      {"many records without serials",
       obj({{"update_actor", list(std::vector<rt::Value>(3 * max, obj({{"level", 1}})))}}), 0, true},
  };
  for (const Case& c : cases) {
    actors({5, 7});
    user->itemList.clear();
    user->playerVO.money = 1;
    log.clear();
    rt::Value block = c.block;
    // The money shows whether the block was applied at all: it goes from 1 to 2 on a merge and
    // stays 1 on a refusal.
    block.set("update_player", obj({{"money", 2}}));
    update(block);
    EXPECT_EQ(user->playerVO.money, c.merged ? 2 : 1) << c.name;
    // The 2 stands for actors 5 and 7, which were there before the block.
    EXPECT_EQ(user->actorList.size() - 2 + user->itemList.size(), c.added) << c.name;
    EXPECT_EQ(log.empty(), !c.merged) << c.name << ": a refused block notifies nothing";
  }
}

TEST_F(UpdateUserCommandTest, EachPartSendsItsNoticeOnceInTheFixedOrder) {
  // The parts are written in the reverse of the expected notice order, so the order seen in the
  // log is the command's own and not that of the block.
  rt::Value block = obj({
      {"update_result", list({obj({{"result_sn", 1}})})},
      {"update_items", list({obj({{"item_sn", 1}})})},
      {"update_quset", list({obj({{"quest_id", 120101}})})},
      {"update_film", list({obj({{"film_sn", 1}}), obj({{"film_sn", 2}})})},
      {"update_search", list({obj({{"search_sn", 1}})})},
      {"update_searcher", list({obj({{"searcher_sn", 1}})})},
      {"update_scenarist", list({obj({{"scenarist_sn", 1}})})},
      {"update_director", list({obj({{"director_sn", 1}})})},
      {"update_actor", list({obj({{"actor_sn", 1}})})},
      {"update_op", obj({{"2", 3}})},
      {"update_player", obj({{"money", 500}, {"player_name", "老板"}})},
  });
  update(block);
  EXPECT_THAT(log,
              ElementsAre(U::UPDATE_USRE_INFO, UserProxy::LEFT_SHOW_INFO, U::UPDATE_ACTOR_LIST, U::UPDATE_DIRECTOR_LIST,
                          U::UPDATE_SCENARIST_LIST, U::UPDATE_SEARCHER_LIST, U::UPDATE_SEARCH_LIST, U::UPDATE_FILM_LIST,
                          U::UPDATE_QUEST_LIST, U::UIDATE_ITEM_LIST, U::UPDATE_RESULT_LIST));
  EXPECT_EQ(user->playerVO.player_name, "老板");
  // The value comes from key "2" of "update_op".
  EXPECT_EQ(user->filmCon, 3);
  EXPECT_EQ(user->filmList.size(), 2u);

  log.clear();
  // The same serial again: the held result is changed, so the list keeps one entry, but the notice
  // is still sent.
  update(obj({{"update_result", list({obj({{"result_sn", 1}, {"text", "x"}})})}}));
  EXPECT_THAT(log, ElementsAre(U::UPDATE_RESULT_LIST));
  EXPECT_EQ(user->resultList.size(), 1u);
  log.clear();
  update(obj({}));
  EXPECT_TRUE(log.empty()) << "an empty block sends nothing";
}

// The two records differ in quest_sn, 1 against 77, and share the quest_id. A match on the serial
// would have added a second quest.
TEST_F(UpdateUserCommandTest, QuestsMatchOnTheirQuestId) {
  auto q = std::make_shared<QuestVO>();
  q->quest_sn = 1;
  q->quest_id = 120101;
  user->questList = {q};
  update(
      obj({{"update_quset", obj({{"quest_sn", 77}, {"quest_id", 120101}, {"status", 2}, {"condition_finish", 5}})}}));
  ASSERT_EQ(user->questList.size(), 1u);
  EXPECT_EQ(q->status, 2);
  EXPECT_EQ(q->condition_finish, 5);
}

// The lists may change between two updates without the command being told, so each merge has to
// look at the list as it is now. Serials remembered from the first update would take 5 for present
// and 11 for new.
TEST_F(UpdateUserCommandTest, MergesFollowWhatScreensDidToTheListsBetweenUpdates) {
  actors({5, 7, 9});
  update(obj({{"update_actor", obj({{"actor_sn", 7}})}}));
  // A screen dismisses 5 and adds the record of its own reply.
  user->actorList.erase(user->actorList.begin());
  auto eleven = std::make_shared<ActorVO>();
  eleven->actor_sn = 11;
  user->actorList.push_back(eleven);
  // The list is now 7, 9, 11. Records 11 and 9 are found and changed, and 5, which was dismissed,
  // counts as new and goes to the end.
  update(obj({{"update_actor", list({obj({{"actor_sn", 11}, {"level", 4}}), obj({{"actor_sn", 9}, {"level", 3}}),
                                     obj({{"actor_sn", 5}})})}}));
  EXPECT_EQ(actorSerials(), (std::vector<int>{7, 9, 11, 5}));
  EXPECT_EQ(eleven->level, 4);
  EXPECT_EQ(user->actorList[1]->level, 3);

  // The start-of-game lists replace the whole list.
  actors({9});
  update(obj({{"update_actor", obj({{"actor_sn", 7}})}}));
  EXPECT_EQ(actorSerials(), (std::vector<int>{9, 7}));
}

// The fixture still holds the model after it leaves the facade, so the test can see that it was
// not touched.
TEST_F(UpdateUserCommandTest, WithoutAPlayerModelNothingChanges) {
  facade->removeProxy(UserProxy::NAME);
  update(obj({{"update_actor", obj({{"actor_sn", 7}})}, {"update_player", obj({{"money", 1}})}}));
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(user->actorList.empty());
}

// A quest is submitted when its status is 1, it has a table row and condition_finish reaches
// condition_need. With a need of 5, a finish of 5 is sent and 4 is not. Several are sent one at a
// time in the order of the block, not by id.
TEST_F(UpdateUserCommandTest, CompletedQuestsAreSubmittedInOrder) {
  struct Case {
    const char* name;
    rt::Value quests;
    std::vector<int> submitted;
  };
  auto quest = [](int id, int status, int finish) {
    return obj({{"quest_id", id}, {"status", status}, {"condition_finish", finish}});
  };
  const Case cases[] = {
      {"complete", list({quest(120101, 1, 5)}), {120101}},
      {"short of the goal", list({quest(120101, 1, 4)}), {}},
      {"already submitted", list({quest(120101, 2, 5)}), {}},
      {"no table row", list({quest(999999, 1, 5)}), {}},
      {"two, in order", list({quest(120102, 1, 5), quest(120101, 1, 5)}), {120102, 120101}},
  };
  for (const Case& c : cases) {
    sent.clear();
    // A new connection per case, so that no call of the previous case can hold up or mix with this
    // one.
    AppUtil::AMF = std::make_shared<AMFConnect>("http://game", std::make_unique<FakeTransport>(sent));
    update(obj({{"update_quest", c.quests}}));
    std::vector<int> got;
    // The size is read on every pass because an answer can add the next call. The loop ends when a
    // reply brings no further one.
    for (std::size_t i = 0; i < sent.size(); ++i) {
      EXPECT_EQ(sent[i].target, "Vr_quest.finish_quest");
      got.push_back(sent[i].args.at(0).toInt());
      answer(i, obj({{"errno", 0}}));  // the next call starts only now
    }
    EXPECT_EQ(got, c.submitted) << c.name;
    EXPECT_TRUE(user->questList.empty()) << c.name << ": tested quests do not enter the list";
  }
}

// After a successful submission the player's list is walked in order for quests with status 0. One
// with a dialogue opens it and ends the walk; one without, or any when the story is skipped, opens
// an accept panel and the walk goes on.
TEST_F(UpdateUserCommandTest, ASubmissionBringsTheNextQuest) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> quests;  // id, status
    bool skipped;
    std::vector<std::string> shown;
  };
  const std::string talk = std::string(Notis::UI_SHOW) + " UIQuestTalk ";
  const std::string accept = std::string(Notis::UI_SHOW) + " UIAcceptTask ";
  const Case cases[] = {
      {"the dialogue opens and the walk stops", {{120101, 2}, {120102, 0}, {120103, 0}}, false, {talk + "120102"}},
      {"story skipped: accept panels, the walk goes on",
       {{120101, 2}, {120102, 0}, {120103, 0}},
       true,
       {accept + "120102", accept + "120103"}},
      {"a quest without dialogue", {{120101, 0}, {120102, 0}}, false, {accept + "120101", talk + "120102"}},
      {"accepted quests are passed over", {{120101, 1}, {120102, 1}}, false, {}},
      {"the last quests never open here", {{220101, 0}}, false, {}},
      {"no table row", {{777, 0}}, false, {}},
  };
  for (const Case& c : cases) {
    user->questList.clear();
    for (auto [id, status] : c.quests) {
      auto q = std::make_shared<QuestVO>();
      q->quest_id = id;
      q->status = status;
      user->questList.push_back(q);
    }
    if (c.skipped) {
      // The stored text carries the player id, 42 in this fixture. The storage lasts over all
      // cases, which is why the other branch has to remove it.
      AppUtil::storage->setText(U::USER_QUEST_SKIP, "42_quest_skip");
    } else {
      AppUtil::storage->remove(U::USER_QUEST_SKIP);
    }
    sent.clear();
    AppUtil::AMF = std::make_shared<AMFConnect>("http://game", std::make_unique<FakeTransport>(sent));
    update(obj({{"update_quest", obj({{"quest_id", 120101}, {"status", 1}, {"condition_finish", 5}})}}));
    ASSERT_EQ(sent.size(), 1u) << c.name;
    // Leaves only what the reply brings about. The answer, not the update, must open the next
    // quest.
    log.clear();
    answer(0, obj({{"errno", 0}}));
    EXPECT_EQ(log, c.shown) << c.name;
  }
}

// 120102 waits in the list with a table row and a dialogue, but the reply's errno is not 0, so the
// walk for the next quest does not take place.
TEST_F(UpdateUserCommandTest, AFailedSubmissionShowsNoQuest) {
  auto q = std::make_shared<QuestVO>();
  q->quest_id = 120102;
  user->questList = {q};
  update(obj({{"update_quest", obj({{"quest_id", 120101}, {"status", 1}, {"condition_finish", 5}})}}));
  ASSERT_EQ(sent.size(), 1u);
  log.clear();
  answer(0, obj({{"errno", 7}, {"errmsg", "PHP:任务未完成"}}));
  EXPECT_TRUE(log.empty());
}

}  // namespace
