/*
 * Drives a hint in an editable field and checks when it gives way to real input. Text and keys go
 * in through the stage, which passes them to the focused field, while a press is dispatched at the
 * field directly. Text, opacity and showing() are then read together, since the text alone cannot
 * tell a hint from the same words typed by the player.
 */
#include <gtest/gtest.h>

#include <functional>

#include "kx/base/ui/Placeholder.h"
#include "kx/base/ui/UIText.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "support/ScreenFixture.h"

namespace {

using namespace kxtest;

const char* const HINT = "请输入";

// An input field on a stage, given the focus from code (no press), showing the hint at half
// opacity.
class PlaceholderTest : public ScreenTest {
 protected:
  PlaceholderTest() : ScreenTest({.fakeLoader = true}) {}
  void SetUp() override {
    stage->addChild(field);
    text->setView(field);
    text->setEnableEdit(true);
    text->setMaxChars(8);
    stage->setFocus(field.get());
    hint.show(text, HINT, rt::MouseEvent::MOUSE_DOWN, 0.5);
  }
  void press() {
    rt::MouseEvent e(rt::MouseEvent::MOUSE_DOWN, true, 0, 0);
    field->dispatchEvent(e);
  }

  std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768);
  std::shared_ptr<rt::TextField> field = std::make_shared<rt::TextField>();
  std::shared_ptr<UIText> text = std::make_shared<UIText>();
  Placeholder hint;
};

TEST_F(PlaceholderTest, EveryWayOfStartingOnTheFieldReplacesTheHint) {
  struct Case {
    const char* how;
    std::function<void()> act;
    const char* shown;
    bool started;
  };
  // The typed text is 3 + 5 = 8 characters, exactly the field's limit. It fits whole only if the
  // three characters of the hint are gone before the insertion.
  const Case cases[] = {
      {"typed", [this] { stage->textInput("李小龙abcde"); }, "李小龙abcde", true},
      {"backspace", [this] { stage->keyDown(rt::Keyboard::BACKSPACE); }, "", true},
      {"delete", [this] { stage->keyDown(rt::Keyboard::DELETE); }, "", true},
      {"press", [this] { press(); }, "", true},
      {"arrow key", [this] { stage->keyDown(rt::Keyboard::LEFT); }, HINT, false},
  };
  for (const Case& c : cases) {
    // Puts the hint and its half opacity back, as the pass before may have emptied the field.
    hint.show(text, HINT, rt::MouseEvent::MOUSE_DOWN, 0.5);
    c.act();
    EXPECT_EQ(text->text(), c.shown) << c.how;
    EXPECT_DOUBLE_EQ(field->alpha(), c.started ? 1 : 0.5) << c.how;
    EXPECT_EQ(hint.showing(), !c.started) << c.how;
  }
}

TEST_F(PlaceholderTest, OnlyTheHintItselfIsEverEmptied) {
  stage->textInput(HINT);  // the player's own text that happens to read like the hint
  // The first input replaced the hint with equal text. Comparing the text with the hint would
  // wrongly empty it here.
  stage->textInput("x");
  EXPECT_EQ(text->text(), std::string(HINT) + "x");

  hint.show(text, HINT, rt::MouseEvent::MOUSE_DOWN);
  text->setText("陈家明");  // a name put in by code
  stage->textInput("x");
  press();
  EXPECT_EQ(text->text(), "陈家明x");

  hint.show(text, HINT, rt::MouseEvent::MOUSE_DOWN);
  // Detaching leaves the hint's words in the field as ordinary text, so the next input is appended
  // to them.
  hint.detach();
  stage->textInput("x");
  press();
  EXPECT_EQ(text->text(), std::string(HINT) + "x") << "no longer listened to";
}

}  // namespace
