/*
 * Round-trips archives in memory through the writer and the reader. twoEntries builds one valid
 * archive, and the tests open it whole, cut short, with a flipped byte, or with a size limit on
 * the read. Opening and reading fail separately, so damage inside one entry shows only when that
 * entry is read.
 */
#include <gtest/gtest.h>

#include "runtime/zip/ZipArchive.h"
#include "runtime/zip/ZipWriter.h"

namespace {

std::vector<std::uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

std::vector<std::uint8_t> twoEntries() {
  rt::ZipWriter w;
  w.add("actor", bytesOf(std::string(5000, 'a')));
  w.add("城市", bytesOf("street data"));
  std::vector<std::uint8_t> out;
  EXPECT_TRUE(w.finish(out));
  return out;
}

TEST(ZipArchive, ReadsEntriesInDirectoryOrder) {
  const std::vector<std::uint8_t> bytes = twoEntries();
  std::string error;
  auto zip = rt::ZipArchive::open(bytes, &error);
  ASSERT_TRUE(zip) << error;
  ASSERT_EQ(zip->size(), 2u);
  EXPECT_EQ(zip->name(0), "actor");
  EXPECT_EQ(zip->name(1), "城市");
  std::vector<std::uint8_t> content;
  ASSERT_TRUE(zip->read(0, content));
  EXPECT_EQ(content, bytesOf(std::string(5000, 'a')));
  ASSERT_TRUE(zip->read(1, content));
  EXPECT_EQ(content, bytesOf("street data"));
  // Two entries take indices 0 and 1, so 2 is the first past the end and must fail by return
  // value.
  EXPECT_FALSE(zip->read(2, content));
}

TEST(ZipArchive, RefusesWhatIsNoArchive) {
  const std::vector<std::uint8_t> whole = twoEntries();
  // Even one byte missing from the tail must be refused at opening, not at a later read.
  for (std::size_t keep : {std::size_t{0}, std::size_t{10}, whole.size() / 2, whole.size() - 1}) {
    const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(keep));
    std::string error;
    EXPECT_FALSE(rt::ZipArchive::open(cut, &error)) << keep;
    EXPECT_FALSE(error.empty());
  }
}

TEST(ZipArchive, DamagedContentReadsAsError) {
  std::vector<std::uint8_t> bytes = twoEntries();
  bytes[40] ^= 0xFF;  // inside the first entry's deflated data
  auto zip = rt::ZipArchive::open(bytes);
  ASSERT_TRUE(zip);
  std::vector<std::uint8_t> content;
  std::string error;
  EXPECT_FALSE(zip->read(0, content, &error));
  // A failed read leaves the output empty, so no partly unpacked bytes reach the caller.
  EXPECT_TRUE(content.empty());
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(zip->read(1, content));  // the other entry is still readable
}

TEST(ZipArchive, RefusesEntriesPastTheLimit) {
  const std::vector<std::uint8_t> bytes = twoEntries();
  auto zip = rt::ZipArchive::open(bytes);
  ASSERT_TRUE(zip);
  std::vector<std::uint8_t> content;
  // The limit is inclusive: the entry holds 5000 bytes, so 4999 refuses it and 5000 lets it
  // through.
  EXPECT_FALSE(zip->read(0, content, nullptr, 4999));
  EXPECT_TRUE(zip->read(0, content, nullptr, 5000));
}

}  // namespace
