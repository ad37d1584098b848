// The results badge on a plain view: what it counts, when it counts again, the zeroing by the
// inbox and the way into it.

#include <gtest/gtest.h>

#include "kx/control/UpdateUserCommand.h"
#include "kx/view/layer/office/ResultPanel.h"
#include "support/NewPlayer.h"
#include "support/ScreenFixture.h"

namespace {

// Kept well under the 32-bit limit of 2147483647, so kNow + 60 still fits an event time.
constexpr std::int32_t kNow = 2000000000;

class ResultBadge : public kxtest::ScreenTest {
 protected:
  ResultBadge() : ScreenTest({.interests = {Notis::UI_SHOW}}) {
    kxtest::newPlayer("阿明", 1, 1);
    // The clock stands half a second past kNow, so a result due at kNow has already come due. The
    // product is taken as a double because kNow * 1000 would overflow 32 bits.
    AppUtil::severTime.setMs(kNow * 1000.0 + 500);
  }
  // Status 0 stands for an unread result and 1 for a read one.
  void add(std::int32_t time, int status = 0) {
    auto r = std::make_shared<ResultVO>();
    r->event_time = time;
    r->result_status = status;
    user()->resultList.push_back(r);
  }
  // Builds a view with just the two children the panel binds by name. Binding counts at once, so
  // results must be added before this call to be in the first figure.
  std::shared_ptr<ResultPanel> bound() {
    auto panel = std::make_shared<ResultPanel>();
    panel->setView(view(R"({"type":"text","name":"txtResult"},{"type":"sprite","name":"btnResult"})"));
    return panel;
  }
};

TEST_F(ResultBadge, CountsTheDueUnreadResultsWithoutLimit) {
  struct Case {
    std::vector<std::pair<std::int32_t, int>> results;  // event time, status
    const char* shown;
    bool visible;
  } cases[] = {
      {{}, "0", false},
      {{{kNow, 0}}, "1", true},                 // due this second
      {{{kNow + 1, 0}}, "0", false},            // ahead of the server clock
      {{{kNow - 9, 1}}, "0", false},            // read
      {{{kNow - 9, 7}, {kNow, 0}}, "2", true},  // any status but read counts
  };
  for (const Case& c : cases) {
    user()->resultList.clear();
    for (auto [time, status] : c.results) add(time, status);
    auto panel = bound();
    EXPECT_EQ(panel->txtResult->text(), c.shown);
    EXPECT_EQ(panel->txtResult->visible(), c.visible) << c.shown;
    // Takes the panel away before the next case binds another one.
    facade.removeMediator(panel->getMediatorName());
  }
  user()->resultList.clear();
  for (int i = 0; i < 25; ++i) add(kNow - i);
  EXPECT_EQ(bound()->txtResult->text(), "25") << "the inbox lists 20, the badge counts all";
}

TEST_F(ResultBadge, CountsAgainOnlyWhenTheResultsOrThePlayerChange) {
  add(kNow - 5);
  add(kNow + 60);
  auto panel = bound();
  EXPECT_EQ(panel->txtResult->text(), "1");
  // The second result was due at kNow + 60, so it is now overdue, yet the badge stays at 1 until a
  // notification arrives.
  AppUtil::severTime.setSeconds(kNow + 120);
  EXPECT_EQ(panel->txtResult->text(), "1") << "time alone does not recount";
  send(UpdateUserCommand::UPDATE_RESULT_LIST);
  EXPECT_EQ(panel->txtResult->text(), "2");

  // Only the shown figure is zeroed; both results stay unread in the player's list, which is why
  // the next recount gives 2 again.
  send(ResultPanel::UPDATE_ZERO);
  EXPECT_EQ(panel->txtResult->text(), "0");
  EXPECT_FALSE(panel->txtResult->visible());
  send(Notis::UPDATE_USER_INFO);
  EXPECT_EQ(panel->txtResult->text(), "2") << "the inbox zeroes the badge, the model still counts";
}

TEST_F(ResultBadge, PressOpensTheInbox) {
  bound()->btnResult->testClick();
  EXPECT_EQ(recorder->types(Notis::UI_SHOW), std::vector<std::string>{"UIWorkResults"});
}

}  // namespace
