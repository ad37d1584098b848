#include <gtest/gtest.h>

#include "kx/view/ui/system/NameRule.h"

namespace {

TEST(NameRule, LengthsAtTheLimits) {
  struct Case {
    const char* name;
    int length;
    bool accepted;
  };
  const Case cases[] = {
      {"张三", 4, true},                 // two Chinese characters
      {"abcdefgh", 8, true},             // eight letters
      {"张", 2, false},                  // one Chinese character
      {"abc", 3, false},                 // three letters
      {"abcd", 4, true},                 // the lower limit in letters
      {"张三李四王五赵六", 16, true},    // eight Chinese characters, the upper limit
      {"张三李四王五赵六a", 17, false},  // one unit over
      {"abcdefghijklmnop", 16, true},
      {"abcdefghijklmnopq", 17, false},
      {"张a", 3, false},  // mixed, one short
      {"张ab", 4, true},
      // Measured as typed: white space at the ends counts like any other character.
      {" 张 ", 4, true},
      {"ab ", 3, false},
      {"  张三李四王五赵六", 18, false},
      {"\xE3\x80\x80张", 4, true},  // the ideographic space is double-byte
      {"张 三", 5, true},
      {"    ", 4, true},  // not empty: the server decides
      {"", 0, false},
      {"请输入", 6, false},  // the placeholder, though its length passes
      {" 请输入", 7, true},  // typed around it, it is a name
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NameRule::ansiLength(c.name), c.length) << c.name;
    EXPECT_EQ(NameRule::accepted(c.name, "请输入"), c.accepted) << c.name;
  }
}

TEST(NameRule, BrokenBytesCountOneEachAndNeverReadPastTheEnd) {
  EXPECT_EQ(NameRule::ansiLength("\xE5\xBC"), 2);  // a cut-off character
  EXPECT_EQ(NameRule::ansiLength("\xFF"
                                 "ab"),
            3);
  EXPECT_EQ(NameRule::ansiLength("\xF0\x9F\x8E\xAC"), 2);  // outside the basic plane: one character
}

}  // namespace
