/*
 * Pins down how scenario::parse and scenario::check share the work on a script text. Parsing
 * yields steps, each with its words and line number, or an error; checking takes the parsed script
 * and returns a message that is empty when the steps are acceptable. The first test follows one
 * good script through both, and the second runs a table of bad ones and compares the exact
 * message, line number included.
 */
#include <gtest/gtest.h>

#include "runner/Script.h"

namespace {

TEST(ScenarioScript, SplitsWordsQuotesAndSkipsComments) {
  auto s = scenario::parse("\xEF\xBB\xBF# top\n\nstart\r\n  msg \"a \\\"b\\\" c\\nd\" \n expect text X.y \"\"\n");
  ASSERT_TRUE(s.error.empty());
  ASSERT_EQ(s.steps.size(), 3u);
  EXPECT_EQ(s.steps[0].line, 3);
  EXPECT_EQ(s.steps[1].words, (std::vector<std::string>{"msg", "a \"b\" c\nd"}));
  EXPECT_EQ(s.steps[2].words, (std::vector<std::string>{"expect", "text", "X.y", ""}));
  EXPECT_EQ(s.steps[2].line, 5);
  EXPECT_EQ(scenario::check(s), "");
}

TEST(ScenarioScript, RejectsBadLinesWithTheirNumber) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"start\nmsg \"open", "2: unterminated quote"},
      {"start\nfly away", "2: unknown step 'fly'"},
      {"start\nexpect colour X", "2: unknown expectation 'colour'"},
      {"start\nexpect", "2: expect what?"},
      {"start\npress", "2: wrong number of arguments"},
      {"start\nwait soon", "2: wait takes milliseconds"},
      {"start\ndrag A.b 0 x 100", "2: drag takes DX DY MS in whole numbers"},
      {"press A.b", "1: 'press' before start"},
      {"restart", "1: restart before start"},
      {"start\nstart", "2: the client is already started (use restart)"},
      {"storage a 1", "1: no start step"},
      {"standin clock soon\nstart", "1: standin takes clock SECONDS, version TEXT, list PATH, files PATH and player"},
      {"standin player version\nstart",
       "1: standin takes clock SECONDS, version TEXT, list PATH, files PATH and player"},
      {"start\nfault late", "2: no fault 'late' (drop, http500, truncated, garbled, slow, errno)"},
      {"start\nfault slow delayMs", "2: fault options come in pairs"},
      {"start\nfault slow delay 100", "2: no fault option 'delay'"},
      {"start\nfault errno errno three", "2: errno takes a whole number"},
      {"start\nexpect clock noon", "2: clock takes seconds"},
      {"start\nresize 1280 wide", "2: resize takes WIDTH HEIGHT in whole numbers"},
      {"start\nexpect bounds A.b 0 0 10.5 10", "2: bounds takes X Y WIDTH HEIGHT in whole numbers"},
      // A watch may come before the start; a request count is a number.
      {"watch UPDATE_FILM_LIST\nstart\nexpect requested UIFilmMain some", "3: requested takes a count"},
      {"start\nexpect model filmList", "2: wrong number of arguments"},
      {"start\nexpect guide UIAcceptTask.btnOK \"点击接受按钮\" left", "2: guide takes the side L or R"},
      {"start\nexpect noguide now", "2: wrong number of arguments"},
      // The stand-in's controls may come before the start.
      {"seed town company.json\nstart", "1: seed takes player [ACCOUNT] DATA or world DATA"},
      {"seed world a.json b.json\nstart", "1: seed world takes one DATA"},
      {"serverlist many\nstart", "1: serverlist takes COUNT [version TEXT]"},
      {"serverlist 3 edition 2.0.0\nstart", "1: serverlist takes COUNT [version TEXT]"},
  };
  for (const auto& c : cases) {
    auto s = scenario::parse(c.text);
    // check runs only on a script that parsed, so a parse error is the one compared. A bad script
    // that slips through both gives an empty text here and fails against its row.
    std::string error = s.error.empty() ? scenario::check(s) : s.error;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

}  // namespace
