#include <gtest/gtest.h>

#include "StoryFixture.h"
#include "kx/base/ui/UIText.h"
#include "kx/view/ui/system/UIAnimation.h"
#include "kx/view/ui/system/UICreateRole.h"

namespace {

// Every step of the story and both creation screens draw with their real files (with
// KX_SCREENSHOTS=DIR the pictures are written there for review).
class ScreensDraw : public StoryFixture {};

TEST_F(ScreensDraw, StoryStepsAndCreationScreens) {
  tables();
  player("阿明", 2, 3);
  auto story = open<UIAnimation>(rt::Value(1));
  shot(*story, "story_1_step1");
  story->stageClick->testClick();
  shot(*story, "story_1_step2");
  story->stageClick->testClick();
  frames(*story, 8);
  shot(*story, "story_1_step3_fading");
  frames(*story, 13);
  shot(*story, "story_1_step3_faded");
  story->setData(rt::Value(2));
  shot(*story, "story_2_step1");
  story->stageClick->testClick();
  frames(*story, 21);
  shot(*story, "story_2_step2");

  auto role = open<UICreateRole>();
  role->txtRole->setText("陈家明");
  role->btnBigRight->testClick();
  shot(*role, "create_role");
  role->itemsSex[1]->testClick();
  shot(*role, "create_role_sex2");

  auto company = open<UICreateCompany>();
  company->itemsCity[1]->testClick();
  company->txtComp->setText("星光影业");
  shot(*company, "create_company");
}

}  // namespace
