// The stand-in's state file: what a restart keeps, and a damaged file set aside.

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>

#include "standin/Standin.h"
#include "standin/StateFile.h"

namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own. The process id in the name keeps test processes
// running side by side apart, and the folder is cleared first in case an earlier run left one
// behind.
class StandinState : public testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("standin_state_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / "state.json").string();
  }
  void TearDown() override { fs::remove_all(dir); }
  // The stream is a temporary, so the file is closed when the statement ends and can be loaded at
  // once. Binary mode keeps the size equal to that of the text, which the damaged-file test
  // compares.
  void write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

  fs::path dir;
  std::string path;
};

TEST_F(StandinState, RestartKeepsAccountsPlayersAndQuests) {
  int playerId = 0;
  {
    // The inner block ends this server before the second one opens the same file, as a restart
    // would.
    standin::Standin server({.stateFile = path});
    ASSERT_GT(server.start(), 0);
    httplib::Client c("127.0.0.1", server.port());
    ASSERT_EQ(c.Post("/control/account", R"({"name":"阿强","password":"pw1234"})", "application/json")->status, 200);
    ASSERT_EQ(c.Post("/control/player", R"({"account":"阿强","fields":{"player_name":"陈家明","money":777}})",
                     "application/json")
                  ->status,
              200);
    // The server is running, so its world is read under its lock. Being declared last, the lock is
    // released before the server is destroyed.
    auto hold = server.lock();
    standin::World& w = server.world();
    standin::Player& p = *w.playerByAccount(w.accounts.byName("阿强")->id);
    playerId = p.playerId;
    // No temporary file may remain beside the state file after a save.
    EXPECT_FALSE(fs::exists(path + ".tmp"));
  }
  // Never started: constructing it is enough to load the state.
  standin::Standin again({.stateFile = path});
  standin::World& w = again.world();
  ASSERT_NE(w.accounts.signIn("阿强", "pw1234"), nullptr);
  EXPECT_EQ(w.accounts.signIn("阿强", "wrong"), nullptr);
  standin::Player* p = w.playerById(playerId);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->record.get("player_name").toString(), "陈家明");
  EXPECT_EQ(p->record.get("money").toInt(), 777);
  EXPECT_EQ(p->quests.at(0).get("quest_id").toInt(), standin::kFirstQuest);
  EXPECT_TRUE(w.nameTaken("player_name", "陈家明"));
  // New ids go on after the restored ones.
  EXPECT_NE(w.accounts.create("新人", "pw")->id, w.accounts.byName("阿强")->id);
  // The new account has no player yet, so playerFor makes one, and its id follows directly on the
  // restored one. Starting the count again would give two players the same id.
  EXPECT_EQ(w.playerFor(w.accounts.byName("新人")->id, "1").playerId, playerId + 1);
}

TEST_F(StandinState, DamagedFileIsSetAsideAndAFreshStateStarts) {
  std::string good;
  {
    standin::World w;
    w.accounts.create("a", "b");
    good = standin::stateText(w);
  }
  // The damage goes from unreadable text to valid JSON of the wrong shape: an unknown format, an
  // account with fields missing, an array where an object belongs and the reverse. The later ones
  // are found only when the contents are checked, not by parsing.
  const std::string cases[] = {
      "",
      "{not json",
      good.substr(0, good.size() / 2),  // cut short
      R"({"format":2,"server_start":1,"accounts":[],"players":[]})",
      R"({"format":1,"server_start":1,"accounts":[{"id":"1"}],"players":[]})",
      // One case, split over two lines.
      // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
      R"({"format":1,"server_start":1,"accounts":[],"players":[{"player_id":1,"account":"1","server_id":"1",)"
      R"("login_session":"","record":[],"quests":[]}]})",
      // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
      R"({"format":1,"server_start":1,"accounts":[],"players":[{"player_id":1,"account":"1","server_id":"1",)"
      R"("login_session":"","record":{},"quests":[],"lists":{"film_list":{}}}]})",
      R"({"format":1,"server_start":1,"accounts":[],"players":[],"common":[]})",
  };
  for (const std::string& text : cases) {
    write(text);
    // Removes the file set aside by the previous case, so the check below can only be met by this
    // one.
    fs::remove(path + ".damaged");
    standin::World w;
    standin::StateFile file(path);
    file.load(w);
    // A file that fails partway must leave nothing behind in the world, neither accounts nor
    // players.
    EXPECT_TRUE(w.accounts.all().empty()) << text;
    EXPECT_TRUE(w.players().empty()) << text;
    EXPECT_FALSE(fs::exists(path)) << text;
    ASSERT_TRUE(fs::exists(path + ".damaged")) << text;
    // The same size shows that the damaged text is kept whole for someone to look at, not cut or
    // rewritten.
    EXPECT_EQ(fs::file_size(path + ".damaged"), text.size());
    // The fresh state is written anew in place of the damaged one.
    w.accounts.create("fresh", "pw");
    ASSERT_TRUE(file.save(w));
    standin::World back;
    standin::StateFile(path).load(back);
    EXPECT_NE(back.accounts.byName("fresh"), nullptr);
  }
}

TEST_F(StandinState, MissingFileStartsEmptyAndUnwritableFolderIsReported) {
  standin::World w;
  standin::StateFile(path).load(w);
  EXPECT_TRUE(w.accounts.all().empty());
  // A missing file is an ordinary first start, not damage, so nothing is set aside.
  EXPECT_FALSE(fs::exists(path + ".damaged"));
  w.accounts.create("x", "y");
  // The parent folders do not exist and save does not create them; it returns false, and the
  // caller has to notice.
  EXPECT_FALSE(standin::StateFile((dir / "no" / "such" / "folder.json").string()).save(w));
}

}  // namespace
