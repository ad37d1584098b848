/*
 * Checks how JSON tables become the packed database. readTable turns columns and rows into a value
 * keyed by id or by position, and pack gathers a directory's tables into bytes that DBUtil opens.
 * Bad sources must give false and an error that names the spot, with the file name in front when
 * it comes from pack.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TablePack.h"
#include "kx/util/DBUtil.h"
#include "runtime/zip/ZipArchive.h"

namespace {

TEST(TablePack, RowsByKeyOrByPosition) {
  rt::Value t;
  std::string error;
  ASSERT_TRUE(dbpack::readTable(R"({"key":"city_id","columns":["city_id","city_name","cpi"],
      "rows":[[3,"九龙",2.0],[1,"香港仔",1.5]]})",
                                t, error))
      << error;
  // Rows are found by the key column's value as a string: the first row has city_id 3 and sits
  // under "3".
  EXPECT_EQ(t.get("3").get("city_name").toString(), "九龙");
  EXPECT_TRUE(t.get("3").get("cpi").isDouble());  // a real stays a real, even when whole
  EXPECT_TRUE(t.get("1").get("city_id").isInt());
  // Without a key, equal values are no clash: both rows have film_type 1.
  ASSERT_TRUE(dbpack::readTable(R"({"columns":["film_type","set_ratings"],"rows":[[1,"S"],[1,"A"]]})", t, error));
  EXPECT_EQ(t.get("2").get("set_ratings").toString(), "A");  // numbered from 1 in file order
}

TEST(TablePack, RefusesMalformedSources) {
  struct Case {
    const char* json;
    const char* reason;
  };
  // Each reason is a fragment of the message, so the wording around it may change. An id of
  // 3000000000 is refused because it is above 2147483647.
  for (const Case& c : std::vector<Case>{
           {"[1,2]", "not a JSON object"},
           {"{\"columns\":[\"a\"],\"rows\":[[1]]", "not a JSON object"},
           {"{\"rows\":[]}", "columns"},
           {"{\"columns\":[\"a\",\"a\"],\"rows\":[]}", "twice"},
           {"{\"columns\":[\"a\",\"b\"],\"rows\":[[1]]}", "row 1"},
           {"{\"columns\":[\"a\"],\"rows\":[[1],[[2]]]}", "row 2, column a"},
           {"{\"key\":\"z\",\"columns\":[\"a\"],\"rows\":[]}", "key"},
           {"{\"key\":\"a\",\"columns\":[\"a\"],\"rows\":[[1],[1]]}", "id 1 twice"},
           {"{\"key\":\"a\",\"columns\":[\"a\"],\"rows\":[[\"x\"]]}", "32-bit"},
           {"{\"key\":\"a\",\"columns\":[\"a\"],\"rows\":[[3000000000]]}", "32-bit"},
       }) {
    rt::Value t;
    std::string error;
    EXPECT_FALSE(dbpack::readTable(c.json, t, error)) << c.json;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << " gave " << error;
  }
}

TEST(TablePack, PacksADirectoryTheStoreOpens) {
  const auto dir = std::filesystem::path(KX_BINARY_DIR) / "tablepack_test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "city.json") << R"({"key":"city_id","columns":["city_id","city_name"],"rows":[[2,"新界岛"]]})";
  // A file that is not a .json table must not make the packing fail.
  std::ofstream(dir / "notes.txt") << "not a table";
  std::vector<std::uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(dbpack::pack(dir, bytes, error)) << error;
  EXPECT_FALSE(rt::ZipArchive::open(bytes));  // scrambled: not readable as it stands
  auto db = DBUtil::init(bytes);
  EXPECT_EQ(db->city().at(2).city_name, "新界岛");

  // One column but two values in the row: this one bad table fails the whole pack, although
  // city.json is still good.
  std::ofstream(dir / "street.json") << R"({"columns":["street_id"],"rows":[[1,2]]})";
  EXPECT_FALSE(dbpack::pack(dir, bytes, error));
  EXPECT_NE(error.find("street.json: row 1"), std::string::npos) << error;
  std::filesystem::remove_all(dir);
}

}  // namespace
