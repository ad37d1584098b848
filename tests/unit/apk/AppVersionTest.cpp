#include <gtest/gtest.h>

#include "apk/AppVersion.h"

namespace {

struct VersionCase {
  const char* own;
  const char* announced;
  bool newer;
};

TEST(AppVersion, ComparesTheFirstThreeWeightedParts) {
  const VersionCase cases[] = {
      {"1.2", "1.2.0", false},                                     // missing parts count 0
      {"1.2", "1.2.1", true},        {"1.2.3", "1.2.3.9", false},  // a fourth part is ignored
      {"1.2.3", "1.2.2", false},     {"1.2.3", "1.3", true},
      {"1.9.9", "2", true},          {"2.0.0", "1.1000.0", false},  // 1000 spills into the next weight: equal
      {"1.999.0", "1.1000.0", true}, {"1.0.0", "", false},          // nothing announced counts as 0.0.0
      {"0.0.0", "", false},          {"1.0.0", "v2.0.0", false},    // a part without leading digits: value 0
      {"1.0.0", "2.x.0", false},     {"1.0.0", "2.1beta.0", true},  // leading digits of a part count
      {"x.1", "0.0.1", true},                                       // an own version that reads 0
  };
  for (const auto& c : cases)
    EXPECT_EQ(AppVersion::checkVesion(c.announced, c.own), c.newer) << c.own << " vs " << c.announced;
}

TEST(AppVersion, ValuesWrapAtThirtyTwoBitsWithoutOverflow) {
  EXPECT_EQ(AppVersion::value("1.2.3"), 1002003);
  EXPECT_EQ(AppVersion::value("2147.483.647"), 2147483647);
  EXPECT_EQ(AppVersion::value("2147.483.648"), -2147483647 - 1);
  EXPECT_EQ(AppVersion::value("99999999999999999999"), AppVersion::value("99999999999999999999"));
  EXPECT_EQ(AppVersion::value("1..2"), 0);
}

TEST(AppVersion, OwnVersionIsDottedNumbers) { EXPECT_GT(AppVersion::value(AppVersion::version()), 0); }

}  // namespace
