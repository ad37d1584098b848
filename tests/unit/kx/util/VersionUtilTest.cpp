/*
 * Checks how VersionUtil turns a resource path into a table key and appends the version as a query
 * suffix. The suffix comes from the stored version, from "0" when there is none, or from the clock
 * in debug mode. AppUtil's static debug flag and version table are put back after use.
 */
#include <gtest/gtest.h>

#include "kx/util/AppUtil.h"
#include "kx/util/VersionUtil.h"

namespace {

TEST(VersionUtil, KeysAndSuffixes) {
  struct Key {
    std::string path, key;
  } keys[] = {
      {"res/lang/cn/ui.txt", "res-lang-cn-ui.txt"},
      {"res\\img\\a.png", "res-img-a.png"},
      {"xml/db.zip", "xml-db.zip"},
      {"plain.txt", "plain.txt"},
      {"a/b\\c", "a-b\\c"},  // slashes win; back-slashes stay then
  };
  for (const auto& k : keys) EXPECT_EQ(VersionUtil::key(k.path), k.key) << k.path;

  VersionUtil v;
  EXPECT_EQ(v.get("xml/db.zip"), "xml/db.zip?v=0");
  EXPECT_EQ(v.get("res/lang/cn/ui.txt"), "res/lang/cn/ui.txt?v=0");
  EXPECT_EQ(v.get(""), "");
  // Stored under the path but read back under its dashed key, which shows that the setter converts
  // the path.
  v.setCdnVersion("xml/db.zip", "17");
  EXPECT_EQ(v.cdnVersion("xml-db.zip"), "17");
  EXPECT_EQ(v.get("xml/db.zip"), "xml/db.zip?v=17");
  EXPECT_EQ(v.cdnVersion("missing"), "0");
}

TEST(VersionUtil, DebugAddressesWithTheCurrentTime) {
  rt::ManualClock clock(1'700'000'000'123);
  VersionUtil v(clock);
  v.setCdnVersion("xml/db.zip", "17");
  AppUtil::debug = true;
  EXPECT_EQ(v.get("xml/db.zip"), "xml/db.zip?v=1700000000123");
  clock.advance(5);
  EXPECT_EQ(v.get("xml/db.zip"), "xml/db.zip?v=1700000000128");
  AppUtil::debug = false;
  EXPECT_EQ(v.get("xml/db.zip"), "xml/db.zip?v=17");
}

TEST(VersionUtil, AppUtilGetVersionBeforeAndAfterTheTable) {
  // Without a table the path comes back with no suffix at all, not even "?v=0".
  AppUtil::version.reset();
  EXPECT_EQ(AppUtil::getVersion("res/lang/cn/ui.txt"), "res/lang/cn/ui.txt");
  AppUtil::version = std::make_unique<VersionUtil>();
  EXPECT_EQ(AppUtil::getVersion("res/lang/cn/ui.txt"), "res/lang/cn/ui.txt?v=0");
  AppUtil::version.reset();
}

}  // namespace
