/*
 * Checks a small store of typed values kept in a JSON file: values survive reopening, writes
 * replace the file as a whole, damaged files are moved aside, and failed writes are reported.
 * Setters write at once, so tests open a second store on the same path to see what reached the
 * disk. Log lines are captured where a test expects a warning or its absence.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <vector>

#include "runtime/core/Log.h"
#include "runtime/io/AtomicFile.h"
#include "runtime/io/LocalStorage.h"
#include "support/TempDir.h"

namespace {

using kxtest::TempDir;

// Collects log lines for the length of a test.
class LogCapture {
 public:
  LogCapture() {
    // The sink holds a pointer to this object, so the object must stay in place until the
    // destructor restores the old sink.
    old_ = rt::setLogSink([this](std::string_view l) { lines.emplace_back(l); });
  }
  ~LogCapture() { rt::setLogSink(std::move(old_)); }
  std::vector<std::string> lines;

 private:
  rt::LogSink old_;
};

// Finds the copies by the mark that the store puts into their names, whatever follows it.
std::vector<std::filesystem::path> setAside(const TempDir& dir) {
  std::vector<std::filesystem::path> out;
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    if (e.path().filename().string().find(".damaged-") != std::string::npos) out.push_back(e.path());
  return out;
}

TEST(LocalStorage, TypedValuesSurviveARestart) {
  TempDir dir;
  // The directory "sub" does not exist yet, so the first write has to create it.
  const auto file = dir / "sub/storage.json";
  {
    // The inner scope destroys this store before the next one opens the file, which stands in for
    // a restart.
    rt::LocalStorage s(file);
    // Names that were never set give 0, false or the default passed in.
    EXPECT_EQ(s.getInt("start_count"), 0);
    EXPECT_FALSE(s.getBool("had_reviews"));
    EXPECT_EQ(s.getText("server_name", "none"), "none");
    EXPECT_TRUE(s.setInt("start_count", 3));
    EXPECT_TRUE(s.setBool("had_reviews", true));
    EXPECT_TRUE(s.setText("server_name", "一区 \"新\"\n"));
    // Larger than 32 bits can hold, so the value must stay wide both in memory and in the file.
    EXPECT_TRUE(s.setInt("big", 5'000'000'000));
    EXPECT_TRUE(s.setText("user_default_actor", "12"));
    EXPECT_TRUE(s.setText("gone", "x"));
    EXPECT_TRUE(s.remove("gone"));
  }
  rt::LocalStorage s(file);
  EXPECT_EQ(s.getInt("start_count"), 3);
  // The type is stored with the value, so a number comes back as a number and not as text.
  EXPECT_TRUE(s.get("start_count").isInt());
  EXPECT_TRUE(s.getBool("had_reviews"));
  EXPECT_EQ(s.getText("server_name"), "一区 \"新\"\n");
  EXPECT_EQ(s.getInt("big"), 5'000'000'000);
  EXPECT_EQ(s.getInt("user_default_actor"), 12);  // loose conversion of a text
  // The conversion also works the other way, from a number to its text.
  EXPECT_EQ(s.getText("start_count"), "3");
  EXPECT_FALSE(s.has("gone"));
  struct stat st {};
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(LocalStorage, InterruptedWriteLeavesTheLastCompleteStore) {
  TempDir dir;
  const auto file = dir / "storage.json";
  rt::LocalStorage(file).setInt("start_count", 1);
  // A crash in the middle of the next write leaves a partial temporary file behind.
  std::ofstream(rt::tempPathFor(file)) << R"({"format":1,"values":{"start_count":{"int":2)";
  // Capturing starts before the store is opened, so the empty log shows that the leftover is not
  // mistaken for damage.
  LogCapture log;
  rt::LocalStorage s(file);
  EXPECT_EQ(s.getInt("start_count"), 1);
  EXPECT_TRUE(log.lines.empty());
  // The next write goes over the leftover and ends by moving the temporary file into place, so no
  // temporary file remains.
  EXPECT_TRUE(s.setInt("start_count", 2));
  EXPECT_FALSE(std::filesystem::exists(rt::tempPathFor(file)));
  EXPECT_EQ(rt::LocalStorage(file).getInt("start_count"), 2);
}

TEST(LocalStorage, DamagedFileIsSetAsideAndAnEmptyStoreStarts) {
  // In turn: an empty file, JSON cut short, the wrong top-level type, an unknown format number, a
  // value that does not match its declared type, a format given as text, and bytes that are no
  // JSON.
  const char* damaged[] = {"",
                           "{\"format\":1,\"values\":{\"a\":{\"int\":",
                           "[1,2]",
                           "{\"format\":99,\"values\":{}}",
                           "{\"format\":1,\"values\":{\"a\":{\"int\":\"x\"}}}",
                           "{\"format\":\"1\",\"values\":{}}",
                           "\xff\xfe garbage"};
  for (const char* content : damaged) {
    // A new directory for each case, so the count of files set aside starts at zero.
    TempDir dir;
    const auto file = dir / "storage.json";
    std::ofstream(file, std::ios::binary) << content;
    LogCapture log;
    rt::LocalStorage s(file);
    EXPECT_FALSE(s.has("a")) << content;
    ASSERT_EQ(log.lines.size(), 1u) << content;
    EXPECT_NE(log.lines[0].find("damaged"), std::string::npos);
    auto aside = setAside(dir);
    ASSERT_EQ(aside.size(), 1u) << content;
    EXPECT_EQ(rt::readWholeFile(aside[0]), std::string(content));  // kept for a look
    // The store must be usable right away, and the new file it writes must open normally.
    EXPECT_TRUE(s.setInt("a", 1));
    EXPECT_EQ(rt::LocalStorage(file).getInt("a"), 1);
  }
}

TEST(LocalStorage, ATextThatIsNotUtf8IsStoredWithItsBadBytesReplaced) {
  TempDir dir;
  const auto file = dir / "storage.json";
  rt::LocalStorage s(file);
  ASSERT_TRUE(s.setInt("start_count", 4));
  // The first three bytes form 香, but the next two fit no UTF-8 character. Each of them is
  // replaced by its own U+FFFD, whose three bytes show up twice in the text read back.
  EXPECT_TRUE(s.setText("server_name", "\xe9\xa6\x99\xb8\xff一区"));
  EXPECT_EQ(s.getText("server_name"), "\xe9\xa6\x99\xb8\xff一区");  // as given for this run
  rt::LocalStorage again(file);
  EXPECT_EQ(again.getText("server_name"), "香\xef\xbf\xbd\xef\xbf\xbd一区");
  // One badly encoded text must not make the file unreadable and take the other values with it.
  EXPECT_EQ(again.getInt("start_count"), 4);
}

TEST(LocalStorage, FailedWriteIsReportedAndTheValueKeptForTheRun) {
  TempDir dir;
  // A regular file stands where the store needs a directory, so writing fails even for a user with
  // full rights.
  std::ofstream(dir / "plain") << "x";
  const auto file = dir / "plain/storage.json";  // its directory cannot exist
  LogCapture log;
  rt::LocalStorage s(file);
  // False reports that nothing reached the disk, while the value can still be read from memory
  // below.
  EXPECT_FALSE(s.setInt("start_count", 1));
  EXPECT_EQ(s.getInt("start_count"), 1);
  EXPECT_FALSE(log.lines.empty());
}

}  // namespace
