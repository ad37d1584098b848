/*
 * Checks a file reader that is bound to one root directory and delivers its results through an
 * event loop. Requests only queue work, and callbacks run when the loop does, or when a schedule
 * set on the reader runs the read it was handed. The tests cover decoding, failure reports, paths
 * that lead out of the root, and readers destroyed while a request is pending.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "runtime/io/FileReader.h"
#include "support/TempDir.h"

namespace {

using kxtest::TempDir;

void writeFile(const std::filesystem::path& p, const std::string& content) {
  std::filesystem::create_directories(p.parent_path());
  // The temporary stream is closed at the end of the statement, so the content is on disk before a
  // test reads it.
  std::ofstream(p, std::ios::binary) << content;
}

class FileReaderTest : public testing::Test {
 protected:
  void SetUp() override {
    // The reader's root is "data". The secret lies next to it, and the link inside the root points
    // out to it, which gives the path tests something real to refuse.
    writeFile(dir / "data/res/lang/cn/ui.txt", "\xEF\xBB\xBFlabTip=提示\n");
    // The length is given because the content begins with a zero byte, where a plain C string
    // would end.
    writeFile(dir / "data/xml/db.zip", std::string("\x00\x01\x02", 3));
    writeFile(dir / "secret.txt", "outside");
    std::filesystem::create_symlink(dir / "secret.txt", dir / "data/link.txt");
  }
  TempDir dir;
  rt::ManualClock clock;
  rt::EventLoop loop{clock};
  rt::FileReader reader{loop, dir / "data"};
};

TEST_F(FileReaderTest, ResultsArriveLaterFromTheLoop) {
  std::string text;
  rt::Bytes bytes;
  std::string failure;
  reader.readText("res/lang/cn/ui.txt", [&](std::string t) { text = std::move(t); });
  // The part from the question mark on is not used to find the file, so this reads xml/db.zip.
  reader.readBytes("xml/db.zip?v=0", [&](rt::Bytes b) { bytes = std::move(b); });
  reader.readText(
      "res/none.txt", [&](const std::string&) { ADD_FAILURE(); }, [&](const std::string& e) { failure = e; });
  // Nothing may be called during the request itself, not even for the missing file, so callers can
  // finish their own setup first.
  EXPECT_TRUE(text.empty());
  EXPECT_TRUE(failure.empty());
  loop.runUntilIdle();
  EXPECT_EQ(text, "labTip=提示\n");  // without the byte-order mark
  EXPECT_EQ(bytes, (rt::Bytes{0, 1, 2}));
  // The message names the requested path, which tells the caller which of several reads failed.
  EXPECT_NE(failure.find("res/none.txt"), std::string::npos);
}

TEST_F(FileReaderTest, PathsOutsideTheRootFail) {
  // These cover climbing out directly and from a subdirectory, an absolute path, a link that leads
  // out, an empty path, a directory, and a query with no path before it.
  const char* paths[] = {"../secret.txt", "res/../../secret.txt", "/etc/passwd", "link.txt", "", "res", "?v=1"};
  for (const char* p : paths) {
    bool failed = false;
    reader.readBytes(
        p, [&](const rt::Bytes&) { ADD_FAILURE() << p; }, [&](const std::string&) { failed = true; });
    loop.runUntilIdle();
    EXPECT_TRUE(failed) << p;
  }
  // A path inside the root resolves, so the refusals are not the answer to everything.
  EXPECT_TRUE(reader.resolve("res/lang/cn/ui.txt"));
  EXPECT_FALSE(reader.resolve("link.txt"));
}

TEST_F(FileReaderTest, RequestsOfAReaderThatIsGoneCallNothing) {
  auto gone = std::make_unique<rt::FileReader>(loop, dir / "data");
  gone->readText(
      "res/lang/cn/ui.txt", [&](const std::string&) { ADD_FAILURE(); }, [&](const std::string&) { ADD_FAILURE(); });
  // The reader goes while its request is still queued. The task that runs later must notice this
  // and call neither callback.
  gone.reset();
  loop.runUntilIdle();
}

// A schedule that holds reads back decides when each one ends; a read held past its reader
// still calls nothing.
TEST_F(FileReaderTest, AScheduleHoldsReadsUntilItRunsThem) {
  // Keeps the path and the task of each read, so the test can decide when and in which order they
  // run.
  std::vector<std::pair<std::string, rt::EventLoop::Task>> held;
  auto schedule = [&](const std::string& path, rt::EventLoop::Task read) { held.emplace_back(path, std::move(read)); };
  reader.setSchedule(schedule);
  std::vector<std::string> done;
  reader.readText("res/lang/cn/ui.txt?v=1", [&](const std::string&) { done.push_back("ui"); });
  reader.readBytes(
      "res/none.txt", [&](const rt::Bytes&) { ADD_FAILURE(); }, [&](const std::string&) { done.push_back("none"); });
  loop.runUntilIdle();
  ASSERT_EQ(held.size(), 2u);
  // The schedule sees the path as it was asked for, with its query.
  EXPECT_EQ(held[0].first, "res/lang/cn/ui.txt?v=1");
  EXPECT_TRUE(done.empty());
  // Running the tasks in reverse shows that the order of the results follows the schedule, not the
  // requests. The callbacks run inside these calls, without another turn of the loop.
  held[1].second();
  held[0].second();
  EXPECT_EQ(done, (std::vector<std::string>{"none", "ui"}));

  // An empty schedule brings back the normal way, where reads are posted to the loop.
  reader.setSchedule({});
  reader.readText("res/lang/cn/ui.txt", [&](const std::string&) { done.push_back("posted"); });
  loop.runUntilIdle();
  EXPECT_EQ(done.back(), "posted");

  auto gone = std::make_unique<rt::FileReader>(loop, dir / "data");
  gone->setSchedule(schedule);
  gone->readText("res/lang/cn/ui.txt", [&](const std::string&) { ADD_FAILURE(); });
  gone.reset();
  // The last held task belongs to the destroyed reader, as the read before it went through the
  // loop and was never held.
  held.back().second();
}

}  // namespace
