#include <gtest/gtest.h>

#include <string>

#include "kx/view/state/login/LoginCheck.h"

namespace {

struct CheckCase {
  const char* name;
  const char* pass;
  const char* refusal;  // empty: accepted
};

TEST(LoginCheck, SignInRefusesEmptyPlaceholderAndSpacesOnly) {
  const CheckCase cases[] = {
      {"", "pw", "@ui.reg_tip_name_empty"},
      {"请输入", "pw", "@ui.reg_tip_name_empty"},  // the placeholder still shown
      {"   ", "pw", "@ui.reg_tip_name_empty"},     // would be sent as an empty name
      {"ab", "", "@ui.reg_tip_pass_empty"},
      {"ab", "  ", "@ui.reg_tip_pass_empty"},
      {"a", "b", ""},  // sign-in checks no lengths
      {" a b ", "p w", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LoginCheck::signIn(c.name, c.pass, "请输入"), c.refusal) << c.name << "/" << c.pass;
}

TEST(LoginCheck, RegistrationCountsDoubleByteUnitsAfterRemovingSpaces) {
  const CheckCase cases[] = {
      {"", "abcd", "@ui.reg_tip_name_empty"},
      {"  ", "abcd", "@ui.reg_tip_name_len"},  // spaces pass as typed, then count nothing
      {"ab", "   ", "@ui.reg_tip_name_len"},   // the name's length before the password's
      {"abcd", "   ", "@ui.reg_tip_pass_len"},
      {"请输入", "abcd", ""},  // no placeholder in the panel: a name like any other
      {"abcd", "", "@ui.reg_tip_pass_empty"},
      {"ab 12", "abcd", ""},  // the space goes first: length 4
      {"abc", "abcd", "@ui.reg_tip_name_len"},
      {"大哥", "abcd", ""},                                // two Chinese characters count 4
      {"电影公司老板娘", "abcd", "@ui.reg_tip_name_len"},  // seven count 14
      {"abcdefghijkl", "abcd", ""},
      {"abcdefghijklm", "abcd", "@ui.reg_tip_name_len"},
      {"abcd", "abc", "@ui.reg_tip_pass_len"},
      {"abcd", "123456789012", ""},
      {"abcd", "1234567890123", "@ui.reg_tip_pass_len"},
      {"abc", "", "@ui.reg_tip_pass_empty"},  // emptiness before lengths
  };
  for (const auto& c : cases) EXPECT_EQ(LoginCheck::registration(c.name, c.pass), c.refusal) << c.name << "/" << c.pass;
}

TEST(LoginCheck, RemovesEverySpace) {
  EXPECT_EQ(LoginCheck::removeSpaces(" a b  c "), "abc");
  EXPECT_EQ(LoginCheck::ansiLength("a大b"), 4u);
}

}  // namespace
