// The store over real archives: scrambled ZIP files of AMF3 maps, whole and damaged.
#include <gtest/gtest.h>

#include "kx/util/DBScramble.h"
#include "kx/util/DBUtil.h"
#include "runtime/amf/Amf3.h"
#include "runtime/zip/ZipWriter.h"
#include "support/Values.h"

namespace {

std::vector<std::uint8_t> encodeValue(const rt::Value& v) {
  const std::string bytes = rt::encodeAmf3(v);
  return {bytes.begin(), bytes.end()};
}

using kxtest::obj;

struct Entry {
  std::string name;
  std::vector<std::uint8_t> content;
};

// With scramble false the result is the plain ZIP, which lets a test compare or damage bytes
// before they are scrambled.
std::vector<std::uint8_t> archive(const std::vector<Entry>& entries, bool scramble = true) {
  rt::ZipWriter w;
  for (const Entry& e : entries) w.add(e.name, e.content);
  std::vector<std::uint8_t> bytes;
  EXPECT_TRUE(w.finish(bytes));
  if (scramble) dbscramble::apply(bytes);
  return bytes;
}

Entry table(std::string name, const rt::Value& rows) { return {std::move(name), encodeValue(rows)}; }

const rt::Value kCities =
    obj({{"1", obj({{"city_id", 1}, {"city_name", "香港仔"}})}, {"2", obj({{"city_id", 2}, {"city_name", "新界岛"}})}});
const rt::Value kWork = obj({{"1", obj({{"work_id", 1}, {"work_name", "话剧龙套"}, {"work_type", 1}})}});

struct DBArchive : ::testing::Test {
  std::vector<std::string> logged;
  // Takes the bytes by value because init changes them in place; the callback gathers the log
  // lines for the test to check.
  std::unique_ptr<DBUtil> open(std::vector<std::uint8_t> bytes) {
    return DBUtil::init(bytes, [this](std::string_view line) { logged.emplace_back(line); });
  }
};

TEST_F(DBArchive, ReadsKnownEntriesAndSkipsOthers) {
  // city_image has valid content but is not a table the store knows, so its dictionary is null.
  // quest is known but absent from the archive, so it is empty. Neither case is logged.
  auto db = open(archive({table("city", kCities), table("city_image", kCities), table("work", kWork)}));
  EXPECT_EQ(db->city().size(), 2u);
  EXPECT_EQ(db->city().at(2).city_name, "新界岛");
  EXPECT_EQ(db->work().at(1).work_name, "话剧龙套");
  EXPECT_EQ(db->getDictionary("city_image"), nullptr);
  EXPECT_TRUE(db->quest().empty());
  EXPECT_TRUE(logged.empty());
}

TEST_F(DBArchive, ScrambledBytesAreRestoredInPlace) {
  std::vector<std::uint8_t> plain = archive({table("city", kCities)}, false);
  std::vector<std::uint8_t> bytes = plain;
  dbscramble::apply(bytes);
  // Without this check the test would also pass if scrambling changed nothing.
  EXPECT_NE(bytes, plain);
  auto db = DBUtil::init(bytes);
  EXPECT_EQ(bytes, plain);  // the caller's bytes are unscrambled where they lie
  EXPECT_EQ(db->city().size(), 2u);
}

TEST_F(DBArchive, DamagedArchivesLeaveAUsableStore) {
  const std::vector<std::uint8_t> whole = archive({table("city", kCities), table("work", kWork)});
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  // Cutting the file in half loses the ZIP directory, which stands at the end. The archive that
  // was not scrambled fails because init unscrambles it regardless and so spoils it.
  std::vector<Case> cases{
      {"empty", {}},
      {"truncated", {whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2)}},
      {"not scrambled", archive({table("city", kCities), table("work", kWork)}, false)},
      {"garbage", std::vector<std::uint8_t>(300, 0x5A)},
  };
  for (Case& c : cases) {
    // The cases share one log, so it is emptied to tie the messages to their own case.
    logged.clear();
    auto db = open(c.bytes);
    ASSERT_TRUE(db) << c.what;
    // The known names must give an empty table rather than null, since the result is used
    // directly.
    for (const auto& [name, cls] : DBUtil::DB()) EXPECT_EQ(db->getDictionary(name)->size(), 0u) << c.what << name;
    EXPECT_FALSE(logged.empty()) << c.what;
  }
}

TEST_F(DBArchive, ABadEntrySpoilsOnlyItsTable) {
  std::vector<std::uint8_t> undecodable{0x0A, 0x0B, 0x01, 0x03, 0x31};  // an object cut short
  // city decodes but is text instead of a map, quest does not decode, and street has one row that
  // is a number. work stands among them and must still load.
  auto db = open(archive({table("city", "just a text"),
                          {"quest", undecodable},
                          table("work", kWork),
                          table("street", obj({{"101", obj({{"street_id", 101}})}, {"102", rt::Value(3)}}))}));
  EXPECT_TRUE(db->city().empty());
  EXPECT_TRUE(db->quest().empty());
  EXPECT_EQ(db->work().size(), 1u);
  EXPECT_EQ(db->street().size(), 1u);  // the row that is no map is dropped
  EXPECT_EQ(logged.size(), 3u);        // city, quest, street
}

TEST_F(DBArchive, DamagedEntryDataIsNotTrusted) {
  std::vector<std::uint8_t> bytes = archive({table("city", kCities), table("work", kWork)}, false);
  // The ZIP local header takes 30 bytes and the name city 4, so 45 lies past both; another first
  // entry could put a different part of the file there. Scrambling has to follow the change, so
  // that init restores an archive with this one byte wrong.
  bytes[45] ^= 0x55;  // inside the first entry's deflated data
  dbscramble::apply(bytes);
  auto db = open(bytes);
  EXPECT_TRUE(db->city().empty());
  EXPECT_EQ(db->work().size(), 1u);
  EXPECT_FALSE(logged.empty());
}

}  // namespace
