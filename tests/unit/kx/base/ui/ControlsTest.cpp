/*
 * Puts single controls on small pieces of art made from JSON and checks what they write to the
 * display objects and what they report back. What a control reports can differ from what is shown:
 * a button returns the label it was given, not its translation, and a star rating returns its
 * value before clamping. Several tests swap the view under a living control to see which state it
 * carries over. Loads are faked, so nothing here waits for files.
 */
#include <gtest/gtest.h>

#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UICheckBox.h"
#include "kx/base/ui/UIMovieClip.h"
#include "kx/base/ui/UIStar.h"
#include "kx/base/ui/UIText.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "support/ScreenFixture.h"

namespace {

using namespace kxtest;

// The toolkit alone: loads wait for the test.
class Controls : public ScreenTest {
 protected:
  Controls() : ScreenTest({.fakeLoader = true}) {}
};

// Finds the field of a button picture or clip: the object itself, or else a text field somewhere
// below it. The object must be one or the other, a text field or a container.
std::shared_ptr<rt::TextField> fieldOf(const rt::DisplayObjectPtr& o) {
  if (auto t = std::dynamic_pointer_cast<rt::TextField>(o)) return t;
  return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(o)->findDescendant<rt::TextField>();
}

TEST_F(Controls, TextsAreResolvedAndShownByTheirKind) {
  // An "@" reference is looked up, and shows itself when the key does not exist. Text in html tags
  // is set as markup. Lang::plain marks text to be shown literally, even when it holds both.
  struct Case {
    std::string given;
    std::string shown;
    bool html;
  } cases[] = {
      {"@ui.tip_confirm", "确定", false},
      {"<html><b>金</b></html>", "", true},
      {"plain", "plain", false},
      {"@ui.no_such_key", "@ui.no_such_key", false},
      {Lang::plain("@ui.tip_confirm <html>"), "@ui.tip_confirm <html>", false},  // outside text stays text
  };
  for (const auto& c : cases) {
    auto root = view(R"({"type":"sprite","name":"mc","children":[{"type":"text"}]})");
    UIText t;
    t.setView(root->getChildByName("mc"));  // a clip holding a field
    t.setText(c.given);
    auto f = t.textField();
    EXPECT_EQ(f->isHtml(), c.html) << c.given;
    // The plain text of the markup row is not compared, so its `shown` stays empty.
    if (!c.html) {
      EXPECT_EQ(f->text(), c.shown) << c.given;
    }
    t.setText("");
    EXPECT_EQ(f->text(), "") << c.given;
  }
}

TEST_F(Controls, MoneyShowsGroupsAndReadsTheNumber) {
  struct Case {
    int money;
    const char* shown;
  } cases[] = {{1234567, "1,234,567"}, {999, "999"}, {1000, "1,000"}, {0, "0"}, {-45000, "-45,000"}};
  for (const auto& c : cases) {
    UIText t("t", view(R"({"type":"text"})")->getChildAt(0));
    t.setMoney(c.money);
    EXPECT_EQ(t.text(), c.shown);
    // The number comes back without its grouping: 1234567 is shown as 1,234,567 and read as
    // 1234567. A minus sign does not upset the groups.
    EXPECT_EQ(t.money(), c.money);
  }
  UIText v("v", view(R"({"type":"text"})")->getChildAt(0));
  v.setValue(3.5);
  EXPECT_EQ(v.text(), "3.5");
  EXPECT_EQ(v.value(), 3.5);
}

TEST_F(Controls, EditingIsOffUnlessAskedAndSurvivesANewView) {
  UIText t;
  EXPECT_EQ(t.maxChars(), 0);  // no field: neutral values, no crash
  EXPECT_EQ(t.restrict(), "");
  // The art asks for a selectable field, but the control turns that off until editing is enabled.
  t.setView(view(R"({"type":"text","selectable":true})")->getChildAt(0));
  EXPECT_FALSE(t.textField()->selectable());
  t.setEnableEdit(true);
  t.setMaxChars(6);
  t.setRestrict("0-9");
  EXPECT_EQ(t.textField()->type(), rt::TextFieldType::Input);
  EXPECT_EQ(t.maxChars(), 6);
  // The new field's art says nothing of input, so the editing state must come from the control.
  t.setView(view(R"({"type":"text"})")->getChildAt(0));
  EXPECT_EQ(t.textField()->type(), rt::TextFieldType::Input);
  EXPECT_TRUE(t.textField()->selectable());
}

TEST_F(Controls, ButtonLabelsGoIntoEveryPicture) {
  auto root = view(R"({"type":"button","name":"b","up":{"type":"text"},"over":{"type":"text"},"down":{"type":"text"}},)"
                   R"({"type":"sprite","name":"s","children":[{"type":"text"}]})");
  int clicks = 0;
  UIButton b([&](UIButton&) { ++clicks; });
  b.setView(root->getChildByName("b"));
  b.setText("@ui.btnClose");
  auto sb = b.simpleButton();
  for (const auto& state : {sb->upState(), sb->overState(), sb->downState()}) {
    EXPECT_EQ(fieldOf(state)->text(), "关闭");
    // The label must not catch the mouse, or it would take clicks meant for the button.
    EXPECT_FALSE(fieldOf(state)->mouseEnabled());
  }
  EXPECT_EQ(b.text(), "@ui.btnClose");
  // Changes the field behind the button's back. Setting the same label again leaves "changed" in
  // place, which shows that the write was skipped.
  fieldOf(sb->upState())->setText("changed");
  b.setText("@ui.btnClose");  // the same label again: nothing written
  EXPECT_EQ(fieldOf(sb->upState())->text(), "changed");

  UIButton other;
  other.setView(root->getChildByName("s"));  // not a button symbol
  other.setText("确定");
  EXPECT_EQ(fieldOf(other.content())->text(), "确定");
  EXPECT_EQ(other.text(), "");  // the remembered label stays

  click(root->getChildByName("b"));
  b.testClick();
  // One click through the display object and one through testClick().
  EXPECT_EQ(clicks, 2);
  UIButton none;  // no callback: a click is skipped
  none.setView(view(R"({"type":"sprite"})")->getChildAt(0));
  none.testClick();
}

TEST_F(Controls, CheckBoxFlipsBeforeItsCallback) {
  std::vector<bool> seen;
  // The callback receives the check box itself as a UIButton, so the downcast is valid. It already
  // sees the new state: true after the first click, false after the second.
  UICheckBox c([&](UIButton& b) { seen.push_back(static_cast<UICheckBox&>(b).selected()); });
  auto clip = view(R"({"type":"clip","frames":[{},{}]})")->getChildAt(0);
  c.setView(clip);
  click(clip);
  EXPECT_EQ(std::static_pointer_cast<rt::MovieClip>(clip)->currentFrame(), 2);
  click(clip);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_EQ(std::static_pointer_cast<rt::MovieClip>(clip)->currentFrame(), 1);
  c.setSelected(true);
  auto next = view(R"({"type":"clip","frames":[{},{}]})")->getChildAt(0);
  c.setView(next);  // the state is shown again on a new view
  EXPECT_EQ(std::static_pointer_cast<rt::MovieClip>(next)->currentFrame(), 2);
}

TEST_F(Controls, ButtonsShowTheHandAndClipsGoToFrames) {
  auto root = view(R"({"type":"sprite","name":"s","children":[{"type":"text"}]},)"
                   R"({"type":"clip","name":"mc","frames":[{"label":"off"},{"label":"on"}]})");
  UIButton b;
  b.setView(root->getChildByName("s"));
  auto sprite = std::static_pointer_cast<rt::Sprite>(root->getChildByName("s"));
  EXPECT_TRUE(sprite->buttonMode());
  // With its children closed to the mouse, a click on the text counts as a click on the sprite.
  EXPECT_FALSE(sprite->mouseChildren());
  UIMovieClip mc;
  mc.setView(root->getChildByName("mc"));
  ASSERT_TRUE(mc.movieClip());
  // A frame is named by its label or by its number from 1, so "on" is frame 2.
  mc.goAndStop("on");
  EXPECT_EQ(mc.movieClip()->currentFrame(), 2);
  mc.goAndStop(1);
  EXPECT_EQ(mc.movieClip()->currentFrame(), 1);
  mc.setView(root->getChildByName("s"));
  EXPECT_EQ(mc.movieClip(), nullptr);  // not a clip
  // Without a clip the call does nothing.
  mc.goAndStop(2);
}

TEST_F(Controls, StarsClampToTheirFrames) {
  struct Case {
    // The frame is the value held between 1 and 10: 0 and -3 show frame 1, and 12 shows frame 10.
    // There is no frame for zero stars, so 0 and 1 look alike.
    int value, frame;
  } cases[] = {{0, 1}, {-3, 1}, {1, 1}, {5, 5}, {10, 10}, {12, 10}};
  std::string frames = R"({"type":"clip","visible":false,"frames":[)";
  // Writes a comma before every frame but the first, giving ten empty frames.
  for (int i = 0; i < 10; ++i) frames += std::string(i ? "," : "") + "{}";
  frames += "]}";
  for (const auto& c : cases) {
    UIStar s;
    auto clip = std::static_pointer_cast<rt::MovieClip>(view(frames)->getChildAt(0));
    s.setView(clip);
    EXPECT_EQ(s.value(), 0);
    s.setValue(c.value);
    EXPECT_EQ(clip->currentFrame(), c.frame) << c.value;
    // The value is kept as given, so 12 reads back as 12 although frame 10 is shown.
    EXPECT_EQ(s.value(), c.value);
    // The art starts out hidden; setting a value shows the clip, even when that value is 0.
    EXPECT_TRUE(clip->visible());
  }
}

}  // namespace
