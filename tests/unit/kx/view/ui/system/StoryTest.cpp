/*
 * Drives the two-part opening story through stage clicks and counted frames, and checks the
 * pictures, the button text and the notifications sent at the end. Part 1 uses the first two
 * pictures and takes three clicks; part 2 uses the third picture and takes two. In both, the click
 * before the last starts a fade that must run out before the last click can close the screen.
 * Expected texts come from the language table, so a wording change there breaks nothing here.
 */
#include <gtest/gtest.h>

#include "kx/base/ui/UIText.h"
#include "kx/view/ui/system/UIAnimation.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/TextField.h"
#include "support/NewPlayer.h"
#include "support/ScreenFixture.h"

namespace {

using namespace kxtest;

using Heard = std::vector<std::string>;

std::string lang(const std::string& key) { return AppUtil::getLang("@cg_animation." + key); }
std::vector<bool> shown(const UIAnimation& s) {
  std::vector<bool> out;
  for (const auto& image : s.itemsImage) out.push_back(image->visible());
  return out;
}
// Searches depth first and returns the first text that is not empty, so a blank field does not end
// the search. An object that is neither a field nor a container gives an empty string.
std::string firstText(const rt::DisplayObjectPtr& o) {
  if (auto field = std::dynamic_pointer_cast<rt::TextField>(o)) return field->text();
  if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(o))
    for (int i = 0; i < box->numChildren(); ++i)
      if (auto t = firstText(box->getChildAt(i)); !t.empty()) return t;
  return {};
}
// The text shown on the button's up picture.
std::string story(const UIAnimation& s) { return firstText(s.btnText->simpleButton()->upState()); }

using Story = ScreenTest;

TEST_F(Story, PartOneTakesThreeClicksAndWaitsForTheFade) {
  auto s = open<UIAnimation>(rt::Value(1));
  ASSERT_TRUE(s->loaded());
  ASSERT_EQ(s->itemsImage.size(), 3u);
  EXPECT_EQ(shown(*s), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(story(*s), lang("content1"));
  EXPECT_FALSE(s->companion->visible());

  s->stageClick->testClick();
  EXPECT_EQ(shown(*s), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(story(*s), lang("content2"));

  s->stageClick->testClick();
  EXPECT_EQ(story(*s), lang("soliloquy1"));
  EXPECT_FALSE(s->stageClick->visible());
  EXPECT_TRUE(s->fading());
  // The index stays at 3, so a click during the fade is neither acted on nor saved up for later.
  s->stageClick->testClick();  // during the fade: nothing
  EXPECT_EQ(s->index, 3);
  // The fade lasts 21 frames: after 20 it still runs and no notification has gone out, and the
  // next frame ends it.
  frames(*s, 20);
  EXPECT_TRUE(s->fading()) << "the fade ends only once the opacity is below 0";
  EXPECT_TRUE(recorder->heard.empty());
  frames(*s, 1);
  EXPECT_FALSE(s->fading());
  EXPECT_FALSE(s->itemsImage[1]->visible());
  EXPECT_TRUE(s->stageClick->visible());
  EXPECT_FALSE(s->companion->visible()) << "the companion belongs to part 2";

  s->stageClick->testClick();
  EXPECT_EQ(recorder->lines(), (Heard{"UI_HIDE:cg_animation", "show:create_role"}));
}

// A fresh client for each sex.
TEST(StoryPartTwo, NamesThePlayerAndTakesTwoClicks) {
  struct Case {
    int sex;
    const char* address;
  };
  for (const Case& c : {Case{1, "大哥哥"}, Case{2, "大姐姐"}}) {
    ScreenFixture f;
    newPlayer("阿明", c.sex, 1);
    auto s = f.open<UIAnimation>(rt::Value(2));
    EXPECT_EQ(shown(*s), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(story(*s), lang("content3"));

    s->stageClick->testClick();
    std::string expected = lang("soliloquy2");
    const std::string mark = "&playername&";
    ASSERT_NE(expected.find(mark), std::string::npos);
    // Every mark is replaced, not just the first. Searching from the start again ends because the
    // inserted name does not contain the mark.
    for (auto at = expected.find(mark); at != std::string::npos; at = expected.find(mark))
      expected.replace(at, mark.size(), std::string("阿明") + c.address);
    EXPECT_EQ(story(*s), expected) << c.sex;
    EXPECT_FALSE(s->companion->visible());
    f.frames(*s, 21);
    EXPECT_TRUE(s->companion->visible()) << "shown at the fade's end";

    s->stageClick->testClick();
    EXPECT_EQ(f.recorder->lines(), (Heard{"UI_HIDE:cg_animation", "show:create_company"}));
  }
}

TEST_F(Story, EachShowingStartsAgain) {
  newPlayer("阿明", 1, 1);
  auto s = open<UIAnimation>(rt::Value(1));
  s->stageClick->testClick();
  s->stageClick->testClick();
  // Five of the 21 frames leave the picture partly transparent and the stage click hidden, which
  // is the state the next showing has to undo.
  frames(*s, 5);  // leaves part 1 in the middle of its fade
  s->setData(rt::Value(2));
  EXPECT_FALSE(s->fading());
  EXPECT_EQ(s->index, 1);
  EXPECT_EQ(s->move, 2);
  EXPECT_EQ(shown(*s), (std::vector<bool>{false, false, true}));
  // Opacity is checked on all three pictures, since visibility alone would not reveal one left
  // half faded.
  for (const auto& image : s->itemsImage) EXPECT_EQ(image->alpha(), 1);
  EXPECT_TRUE(s->stageClick->visible());
  EXPECT_DOUBLE_EQ(s->content()->x(), 0);
  EXPECT_DOUBLE_EQ(s->content()->y(), 0);
}

}  // namespace
