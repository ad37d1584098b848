// The stand-in's film calls: writing, naming, shooting, releasing and deleting, each refused
// with its own message when a condition is not met.

#include <gtest/gtest.h>

#include "standin/Gateway.h"
#include "standin/Standin.h"
#include "unit/tools/standin/SignedIn.h"

namespace {

using Json = nlohmann::json;
using rt::Value;

using standintest::kStart;
using standintest::Reply;

class StandinFilm : public standintest::SignedIn {
 protected:
  // A company at president's level 1 with one idle scenarist, actor and director.
  void company(Json extra = Json::object()) {
    Json seed = {
        {"player", {{"money", 50000}, {"department1", 1}, {"department2", 1}, {"prestige", 10}}},
        {"scenarist_list",
         {{{"scenarist_sn", 5},
           {"scenarist_name", "卢伯勤"},
           {"status", 1},
           {"talent1", 30},
           {"talent2", 10},
           {"talent3", 10},
           {"talent4", 10},
           {"efficiency", 100},
           {"proficiency", 10}}}},
        {"actor_list", {{{"actor_sn", 6}, {"actor_name", "阿玲"}, {"status", 1}, {"completion1_init", 40}}}},
        {"director_list",
         {{{"director_sn", 7}, {"director_name", "王导"}, {"status", 1}, {"talent1", 20}, {"efficiency", 100}}}},
        {"player_op", {{"update_op", {{"2", 0}}}}}};
    // Emptied on each call, so that films and jobs from one case of a table-driven test do not
    // carry over into the next.
    for (const char* list : {"film_list", "work_list", "film_produce", "film_sell", "film_broadcast"})
      seed[list] = Json::array();
    // An extra replaces the whole entry in this seed and is not merged into it: a "player" with
    // just money and department1 leaves department2 and prestige out of the seed.
    for (auto& [k, v] : extra.items()) seed[k] = v;
    server->seedPlayer("player", seed);
  }
  Json film(std::size_t i = 0) { return state()["film_list"][i]; }
};

// Compares the whole message, so a refusal for some other reason does not pass. The message is
// also the label that tells which case failed.
void expectRefused(const Reply& r, const char* message) {
  EXPECT_NE(r.errNo(), 0) << message;
  EXPECT_EQ(r.body.get("errmsg").toString(), message);
}

TEST_F(StandinFilm, WritingIsRefusedForEachUnmetCondition) {
  struct Case {
    Json extra;
    std::vector<Value> args;
    const char* message;
  };
  // Status 2 with an end 60 seconds ahead is a scenarist at work. An end in the past would not do,
  // since people are freed once their time is up.
  const Json busy = {{{"scenarist_sn", 5}, {"status", 2}, {"status_time", kStart + 60}}};
  const Json writing = {{{"film_sn", 1}, {"status", 0}, {"status_time", kStart + 60}}};
  Json five = Json::array();
  for (int i = 0; i < 5; ++i) five.push_back({{"work_sn", 100 + i}, {"end_time", kStart + 60}});
  // At this company's level, 14 stored films fill the product department and five unfinished jobs
  // fill the list of processes, so one more is refused.
  Json full = Json::array();
  for (int i = 0; i < 14; ++i) full.push_back({{"film_sn", 200 + i}, {"status", 3}});
  const Case cases[] = {
      {{}, {1, 1, 99}, "PHP:没有这名编剧"},
      {{{"scenarist_list", busy}}, {1, 1, 5}, "PHP:编剧正在工作中"},
      {{}, {4, 1, 5}, "PHP:该类型尚未开放"},  // type 4 needs level 3
      {{}, {1, 8, 5}, "PHP:该题材尚未开放"},
      {{}, {9, 1, 5}, "PHP:该类型尚未开放"},  // no such row
      {{{"film_list", writing}}, {1, 1, 5}, "PHP:正在编剧中！"},
      {{{"work_list", five}}, {1, 1, 5}, "PHP:您当前的进程已满，不可以增加新的进程。"},
      {{{"film_list", full}}, {1, 1, 5}, "PHP:您的产品部作品上限已满！"},
  };
  for (const Case& c : cases) {
    company(c.extra);
    expectRefused(call("Vr_film.make_script", c.args), c.message);
  }
}

TEST_F(StandinFilm, AScriptIsWrittenNamedShotAndReleased) {
  company({{"quest_list", {{{"quest_id", 120104}, {"status", 1}}}}});  // "release a film", running
  // Scripting the score in place of a random draw lets the test compare it exactly.
  server->world().scriptRandom("script_score", 70);
  Reply made = call("Vr_film.make_script", {1, 2, 5});
  ASSERT_EQ(made.errNo(), 0);
  Json f = film();
  EXPECT_EQ(f["status"], 0);
  EXPECT_EQ(f["screenplay_score"], 70);
  EXPECT_EQ(f["set_ratings"], "A");  // (1, 2) of film_set
  EXPECT_EQ(f["scenarist"], "卢伯勤");
  // Writing takes this scenarist 600 seconds, and the clock is moved by just that much below.
  EXPECT_EQ(f["status_time"], kStart + 600);
  EXPECT_EQ(state()["scenarist_list"][0]["status"], 2);
  EXPECT_EQ(made.cmd().get("update_film").at(0).get("film_sn").toInt(), f["film_sn"].get<int>());
  const int sn = f["film_sn"];

  expectRefused(call("Vr_film.finish_script", {sn, "新片"}), "PHP:剧本还在编写中");
  now = kStart + 600;
  expectRefused(call("Vr_film.finish_script", {sn, std::string(25, 'a')}), "PHP:您输入的名字过长！");
  EXPECT_EQ(film()["status"], 0) << "waits for its name after the writing time";
  // The scenarist is free as soon as the time is up, even though the film still waits for its
  // name.
  EXPECT_EQ(state()["scenarist_list"][0]["status"], 1);
  // The twelve characters take 36 bytes in UTF-8, yet they pass where 25 letters were refused, so
  // the length is not counted in bytes. The spaces around the name are cut off.
  ASSERT_EQ(call("Vr_film.finish_script", {sn, "  一二三四五六七八九十一二 "}).errNo(), 0);
  EXPECT_EQ(film()["film_name"], "一二三四五六七八九十一二");
  EXPECT_EQ(film()["status"], 1);

  server->world().scriptRandom("film_score", 600);
  // The arguments are the film, the director and the actor, in that order.
  Reply shot = call("Vr_film.make_film", {sn, 7, 6});
  ASSERT_EQ(shot.errNo(), 0);
  // The cost is read back from the film, so the test does not depend on its exact value. It must
  // be above zero and equal to the money taken.
  const int cost = film()["need_money"];
  EXPECT_GT(cost, 0);
  EXPECT_EQ(state()["player"]["money"], 50000 - cost);
  // Entry "2" counts shootings. The shooting test below is refused when it stands at 3.
  EXPECT_EQ(shot.cmd().get("update_op").get("2").toInt(), 1);
  EXPECT_EQ(state()["actor_list"][0]["status"], 2);
  EXPECT_EQ(state()["director_list"][0]["status"], 2);
  EXPECT_EQ(film()["director"], "王导");
  expectRefused(call("Vr_film.release_film", {sn}), "PHP:电影还在拍摄中");

  // The clock goes to the film's own end time, so that very second already counts as finished.
  now = film()["status_time"].get<double>();
  Reply released = call("Vr_film.release_film", {sn});
  ASSERT_EQ(released.errNo(), 0);
  EXPECT_EQ(film()["status"], 3);
  // A film score of 600 adds 600 / 20 = 30 prestige to the seeded 10, which makes 40.
  EXPECT_EQ(state()["player"]["prestige"], 10 + 600 / 20);
  EXPECT_EQ(state()["player"]["film_quantity"], 1);
  // The scenarist started at 10 and the actor with no proficiency1 at all, so 12 and 2 are a gain
  // of two for each.
  EXPECT_EQ(state()["scenarist_list"][0]["proficiency"], 12);
  EXPECT_EQ(state()["actor_list"][0]["status"], 1) << "freed when the shooting ended";
  EXPECT_EQ(state()["actor_list"][0]["proficiency1"], 2);
  EXPECT_EQ(released.cmd().get("update_quset").at(0).get("condition_finish").toInt(), 1);
  // The film now has status 3, so a second release is refused.
  expectRefused(call("Vr_film.release_film", {sn}), "PHP:没有待发行的电影");
}

TEST_F(StandinFilm, ShootingIsRefusedForEachUnmetCondition) {
  const Json stored = {{"film_sn", 1}, {"status", 1}, {"film_type", 1}};
  struct Case {
    Json extra;
    std::vector<Value> args;
    const char* message;
  };
  // In the second case film 1 is ready to shoot, but film 2 has status 2: one shooting under way
  // blocks the next. The last case has all it needs except the money.
  const Case cases[] = {
      {{{"film_list", {stored}}}, {9, 7, 6}, "PHP:没有这个剧本"},
      {{{"film_list", {stored, {{"film_sn", 2}, {"status", 2}}}}}, {1, 7, 6}, "PHP:正在拍摄中，请检查！"},
      {{{"film_list", {stored}}}, {1, 8, 6}, "PHP:没有这名导演"},
      {{{"film_list", {stored}}, {"actor_list", {{{"actor_sn", 6}, {"status", 2}, {"status_time", kStart + 9}}}}},
       {1, 7, 6},
       "PHP:没有空闲的艺人。"},
      {{{"film_list", {stored}}, {"player_op", {{"update_op", {{"2", 3}}}}}},
       {1, 7, 6},
       "PHP:已超过今日最大拍摄电影数量"},
      {{{"film_list", {stored}}, {"player", {{"money", 10}, {"department1", 1}}}}, {1, 7, 6}, "PHP:资金不足"},
  };
  for (const Case& c : cases) {
    company(c.extra);
    expectRefused(call("Vr_film.make_film", c.args), c.message);
  }
}

TEST_F(StandinFilm, DeletingIsRefusedWhileTheFilmIsInUse) {
  struct Case {
    Json extra;
    const char* message;  // null: deleted
  };
  // Status 3 is a released film. The first three cases add a burning, a sale or a showing that
  // names it, and one of them is enough to block the deletion.
  const Json film = {{{"film_sn", 1}, {"status", 3}}};
  const Case cases[] = {
      {{{"film_list", film}, {"film_produce", {{{"film_sn", 1}, {"produce_sn", 9}, {"event_time", kStart + 600}}}}},
       "PHP:刻录、售卖中，不能删除！"},
      {{{"film_list", film}, {"film_sell", {{{"film_sn", 1}}}}}, "PHP:刻录、售卖中，不能删除！"},
      {{{"film_list", film}, {"film_broadcast", {{{"film_sn", 1}}}}}, "PHP:刻录、售卖中，不能删除！"},
      {{{"film_list", {{{"film_sn", 1}, {"status", 2}}}}}, "PHP:进行中的影片不能删除"},
      {{{"film_list", Json::array()}}, "PHP:没有这部影片"},
      {{{"film_list", {{{"film_sn", 1}, {"status", 1}}}}}, nullptr},
  };
  for (const Case& c : cases) {
    company(c.extra);
    Reply r = call("Vr_film.delete_film", {1});
    if (c.message) {
      expectRefused(r, c.message);
    } else {
      EXPECT_EQ(r.errNo(), 0);
      EXPECT_TRUE(state()["film_list"].empty());
    }
  }
}

}  // namespace
