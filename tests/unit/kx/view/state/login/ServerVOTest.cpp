/*
 * Checks how the XML of a server list becomes the ordered entries offered for a typed name. The
 * helpers build a list text, and the parsed result is reduced to ids, with a star on debug
 * entries, so that order, selection and debug marking are compared in one step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kx/view/state/login/ServerVO.h"

namespace {

std::string entry(const char* tag, const std::string& id) {
  return std::string("<") + tag + "><id>" + id + "</id><name>区" + id + "</name><config>http://h/" + id +
         ".xml</config></" + tag + ">";
}

// The root element has an arbitrary name, so parsing must not depend on it. With two servers the
// document order is d1, 1, 2, d2, while the full expected result is 1, 2, d1, d2.
std::string list(const std::string& account, int servers = 2) {
  std::string x = "<?xml version=\"1.0\" encoding=\"utf-8\"?><anything>";
  x += entry("debug", "d1");  // debug entries come after the servers wherever they stand
  for (int i = 1; i <= servers; ++i) x += entry("server", std::to_string(i));
  x += account;
  x += entry("debug", "d2") + "<version>1.0.0</version></anything>";
  return x;
}

std::vector<std::string> ids(const std::vector<ServerVO>& v) {
  std::vector<std::string> out;
  out.reserve(v.size());
  for (const auto& s : v) out.push_back(s.id + (s.isDebug ? "*" : ""));
  return out;
}

TEST(ServerVO, DebugEntriesFollowForAMatchingAccount) {
  struct Case {
    std::string account;
    const char* name;
    std::vector<std::string> offered;
  };
  const std::vector<std::string> all{"1", "2", "d1*", "d2*"};
  const std::vector<std::string> servers{"1", "2"};
  const Case cases[] = {
      {"<account>test</account>", "mytester", all},
      {"<account>test</account>", "player", servers},
      {"<account>test</account>", "请输入", servers},
      {"<account></account>", "player", all},  // empty matches every name
      {"", "player", all},                     // so does a missing one
  };
  for (const auto& c : cases) EXPECT_EQ(ids(ServerVO::parseList(list(c.account), c.name)), c.offered) << c.account;
}

TEST(ServerVO, EntryTextsAndBrokenLists) {
  // Five servers and two debug entries make seven, as the missing account matches the name x.
  auto v = ServerVO::parseList(list("", 5), "x");
  ASSERT_EQ(v.size(), 7u);  // the list keeps every entry; the panel offers four
  EXPECT_EQ(v[0].name, "区1");
  EXPECT_EQ(v[0].config, "http://h/1.xml");
  EXPECT_TRUE(ServerVO::parseList("not <xml", "x").empty());
  EXPECT_TRUE(ServerVO::parseList("", "x").empty());
}

}  // namespace
