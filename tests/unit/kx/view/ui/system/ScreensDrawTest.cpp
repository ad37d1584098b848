#include <gtest/gtest.h>

#include "kx/base/ui/UIText.h"
#include "kx/view/ui/system/UIAnimation.h"
#include "kx/view/ui/system/UICreateCompany.h"
#include "kx/view/ui/system/UICreateRole.h"
#include "support/NewPlayer.h"
#include "support/ScreenFixture.h"

namespace {

using namespace kxtest;

// Every step of the story and both creation screens draw with their real files (with
// KX_SCREENSHOTS=DIR the pictures are written there for review). A drawn screen is art, not a
// flat fill, and each step the player takes shows on screen.
class ScreensDraw : public ScreenTest {
 protected:
  static void drawn(const Picture& p, const char* what) { EXPECT_GT(p.colours(), 1000) << what << " is not drawn"; }
  static void changed(const Picture& before, const Picture& after, const char* what) {
    EXPECT_GT(after.differences(before), 5000) << what << " does not show";
  }
};

TEST_F(ScreensDraw, StoryStepsAndCreationScreens) {
  creationTables();
  newPlayer("阿明", 2, 3);
  auto story = open<UIAnimation>(rt::Value(1));
  auto step1 = shot(*story, "story_1_step1");
  drawn(step1, "the story's first picture");
  story->stageClick->testClick();
  auto step2 = shot(*story, "story_1_step2");
  drawn(step2, "the story's second picture");
  changed(step1, step2, "the second picture");
  story->stageClick->testClick();
  frames(*story, 8);
  auto fading = shot(*story, "story_1_step3_fading");
  frames(*story, 13);
  auto faded = shot(*story, "story_1_step3_faded");
  changed(fading, faded, "the fade");
  story->setData(rt::Value(2));
  auto part2 = shot(*story, "story_2_step1");
  drawn(part2, "part 2");
  changed(faded, part2, "part 2");
  story->stageClick->testClick();
  frames(*story, 21);
  changed(part2, shot(*story, "story_2_step2"), "part 2's next step");

  auto role = open<UICreateRole>();
  role->txtRole->setText("陈家明");
  role->btnBigRight->testClick();
  auto role1 = shot(*role, "create_role");
  drawn(role1, "role creation");
  role->itemsSex[1]->testClick();
  changed(role1, shot(*role, "create_role_sex2"), "the other sex");

  auto company = open<UICreateCompany>();
  auto city1 = shot(*company, "create_company_city1");
  drawn(city1, "company creation");
  company->itemsCity[1]->testClick();
  company->txtComp->setText("星光影业");
  changed(city1, shot(*company, "create_company"), "the second city and the name");
}

}  // namespace
