#include <gtest/gtest.h>

#include <array>

#include "PresidentFixture.h"
#include "kx/view/ui/president/UIPresidentItem.h"

namespace {

using namespace kxtest;

class PresidentRule : public PresidentTest {};

// Which of the five upgrade buttons the rule enables: the president's office first, the others
// up to its level, none while its own upgrade runs; levels are the effective ones.
TEST_F(PresidentRule, TheOfficeRisesFirstAndTheOthersFollow) {
  struct Case {
    const char* what;
    std::array<int, 5> levels;
    std::array<std::int32_t, 5> ends;  // upgrade end times, relative to the current second; 0 none
    std::array<bool, 5> enabled;
  };
  constexpr std::int32_t none = 0;
  const Case cases[] = {
      {"all at 3", {3, 3, 3, 3, 3}, {}, {true, false, false, false, false}},
      {"a stored 0 counts as 1", {0, 0, 0, 0, 0}, {}, {true, false, false, false, false}},
      {"the office one ahead", {4, 3, 3, 3, 3}, {}, {false, true, true, true, true}},
      {"one department left behind", {4, 4, 4, 4, 3}, {}, {false, false, false, false, true}},
      {"all at the top", {10, 10, 10, 10, 10}, {}, {false, false, false, false, false}},
      {"the office's upgrade running",
       {3, 3, 3, 3, 3},
       {60, none, none, none, none},
       {false, false, false, false, false}},
      {"the office's upgrade ended", {3, 3, 3, 3, 3}, {-1, none, none, none, none}, {false, true, true, true, true}},
      {"ended this very second", {3, 3, 3, 3, 3}, {1, none, none, none, none}, {false, true, true, true, true}},
      {"a department's upgrade running",
       {4, 3, 3, 3, 3},
       {none, 600, none, none, none},
       {false, false, true, true, true}},
      {"a department's ended upgrade", {4, 3, 3, 3, 3}, {none, -5, none, none, none}, {false, false, true, true, true}},
  };
  for (const Case& c : cases) {
    levels(c.levels);
    PlayerVO& p = model->playerVO;
    std::int32_t* ends[] = {&p.department1_uptime, &p.department2_uptime, &p.department3_uptime, &p.department4_uptime,
                            &p.department5_uptime};
    // "ended this very second": the clock stands at the end time's second.
    const std::int64_t t = std::string(c.what) == "ended this very second" ? kNow + 1 : kNow;
    for (std::size_t i = 0; i < 5; ++i) *ends[i] = c.ends[i] == none ? 0 : kNow + c.ends[i];
    for (int d = 1; d <= 5; ++d)
      EXPECT_EQ(UIPresidentItem::canUpgrade(p, d, t * 1000 + 999), c.enabled[static_cast<std::size_t>(d - 1)])
          << c.what << ", department " << d;
  }
  EXPECT_FALSE(UIPresidentItem::canUpgrade(model->playerVO, 0, kNow * 1000LL));
  EXPECT_FALSE(UIPresidentItem::canUpgrade(model->playerVO, 6, kNow * 1000LL));
}

}  // namespace
