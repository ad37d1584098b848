/*
 * Checks text fields and the small HTML parser behind their formatted text: what typing accepts,
 * how editing keys, focus and composition act, how boxes size, wrap and scroll, and how markup
 * turns into text plus spans. Simple tests type straight into a focused field with userInput,
 * while others put the field on a stage and send keys, text and clicks through it, which needs the
 * stage's focus set first. Layout is checked through relations between widths and not fixed pixel
 * counts where glyph sizes matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "runtime/display/HtmlText.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextEvent.h"
#include "runtime/display/TextField.h"

namespace {

std::shared_ptr<rt::TextField> inputField() {
  auto t = std::make_shared<rt::TextField>();
  t->setType(rt::TextFieldType::Input);
  // Focus is set on the field directly so that it can be typed into without a stage. Tests that
  // use a stage clear it first and let setFocus give it back.
  t->setFocused(true);
  return t;
}

TEST(TextRestrict, AllowedSets) {
  struct Case {
    const char* restrict;
    const char* typed;
    const char* kept;
  };
  // A leading caret starts from everything allowed, and a later one begins the exclusions: "a-z^m"
  // keeps j, k, l and n but drops m. A backslash makes the hyphen or caret after it an ordinary
  // character, and ranges work on whole characters, as the Chinese one shows. An empty set
  // restricts nothing.
  const Case cases[] = {
      {"", "aZ9 中", "aZ9 中"},   {"0-9", "a1b2-3", "123"}, {"0-9a-z", "Ab9z", "b9z"}, {"^0-9", "a1b2", "ab"},
      {"a-z^m", "jklmn", "jkln"}, {"\\-0-9", "-5a", "-5"},  {"\\^x", "^xy", "^x"},     {"一-龥", "a中文1", "中文"},
  };
  for (const Case& c : cases) {
    auto t = inputField();
    t->setRestrict(c.restrict);
    // Refused characters are dropped one by one and the rest still goes in: "a1b2-3" under "0-9"
    // leaves "123".
    t->userInput(c.typed);
    EXPECT_EQ(t->text(), c.kept) << "restrict \"" << c.restrict << "\"";
  }
}

TEST(TextField, MaxCharsCountsCharactersAndLimitsOnlyTyping) {
  auto t = inputField();
  t->setMaxChars(4);
  // These are 4 characters but 8 bytes in UTF-8, so a limit counted in bytes would cut the text
  // short.
  EXPECT_TRUE(t->userInput("中文ab"));
  // False tells that nothing was inserted, here because the field is full.
  EXPECT_FALSE(t->userInput("c"));
  EXPECT_EQ(t->text(), "中文ab");
  t->setText("longer than four");  // code may set any text
  EXPECT_EQ(t->text(), "longer than four");
  // The field must be emptied first, since the text set by code is already past the limit.
  t->setText("");
  // Input that fits in part is cut, not refused: of six characters the first four go in.
  t->userInput("abcdef");
  EXPECT_EQ(t->text(), "abcd");
}

TEST(TextField, EditingKeysChangeEventsAndNewlines) {
  auto stage = std::make_shared<rt::Stage>(300, 300);
  auto t = inputField();
  // The stage sends keys and text to the object it has in focus, so focus must come from setFocus
  // below and not from the helper.
  t->setFocused(false);
  stage->addChild(t);
  stage->setFocus(t.get());
  int changes = 0;
  std::string typed;
  int enters = 0;
  t->addEventListener(rt::Event::CHANGE, [&](rt::Event&) { ++changes; });
  // The event carries the text as it was typed, before a single-line field drops the newline, so
  // the log below still holds "ab\ncd".
  t->addEventListener(rt::TextEvent::TEXT_INPUT, [&](rt::Event& e) { typed += static_cast<rt::TextEvent&>(e).text(); });
  t->addEventListener(rt::KeyboardEvent::KEY_DOWN, [&](rt::Event& e) {
    if (static_cast<rt::KeyboardEvent&>(e).keyCode() == rt::Keyboard::ENTER) ++enters;
  });
  stage->textInput("ab\ncd");  // a single-line field drops the newline
  EXPECT_EQ(t->text(), "abcd");
  // The caret moves from behind d to in front of it, so the backspace removes c.
  stage->keyDown(rt::Keyboard::LEFT);
  stage->keyDown(rt::Keyboard::BACKSPACE);
  EXPECT_EQ(t->text(), "abd");
  stage->keyDown(rt::Keyboard::HOME);
  stage->keyDown(rt::Keyboard::DELETE);
  EXPECT_EQ(t->text(), "bd");
  stage->keyDown(rt::Keyboard::ENTER);
  EXPECT_EQ(t->text(), "bd");
  EXPECT_EQ(enters, 1);
  // Until now ENTER raised only the key event. In a multiline field it also types a newline, which
  // lands in front of "bd" because HOME and DELETE left the caret at the start.
  t->setMultiline(true);
  stage->keyDown(rt::Keyboard::ENTER);
  EXPECT_EQ(t->text(), "\nbd");
  // The four changes are the first input, the backspace, the delete and the newline. Moving the
  // caret and pressing ENTER in the single-line field count for nothing.
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(typed, "ab\ncd\n");
}

TEST(TextField, TextSetWhileFocusedIsFollowedByWhatIsTyped) {
  auto stage = std::make_shared<rt::Stage>(300, 300);
  auto t = inputField();
  t->setFocused(false);
  stage->addChild(t);
  stage->setFocus(t.get());
  // Setting the text of a focused field has to put the caret at its end; a caret left at 0 would
  // give "a张小明".
  t->setText("张小明");
  stage->textInput("a");
  EXPECT_EQ(t->text(), "张小明a");
  // The caret goes behind the two visible characters, not to an offset counted in the markup.
  t->setHtmlText("<b>xy</b>");
  stage->textInput("z");
  EXPECT_EQ(t->text(), "xyz");
}

TEST(TextField, CancelledTextInputInsertsNothing) {
  auto t = inputField();
  // A listener can veto typing: after preventDefault the field stays as it was and userInput
  // answers false.
  t->addEventListener(rt::TextEvent::TEXT_INPUT, [](rt::Event& e) { e.preventDefault(); });
  EXPECT_FALSE(t->userInput("x"));
  EXPECT_EQ(t->text(), "");
}

TEST(TextField, CompositionIsShownButNotPartOfTheText) {
  auto stage = std::make_shared<rt::Stage>(300, 300);
  auto t = inputField();
  t->setFocused(false);
  t->setAutoSize(rt::TextFieldAutoSize::Left);
  stage->addChild(t);
  stage->setFocus(t.get());
  stage->textInput("a");
  double before = t->textWidth();
  // The unfinished composition widens what is drawn while text() still answers only what was
  // committed.
  stage->textEditing("zhong", 5);
  EXPECT_EQ(t->text(), "a");
  EXPECT_GT(t->textWidth(), before);
  // The committed character takes the place of the composition, which is then empty.
  stage->textInput("中");
  EXPECT_EQ(t->text(), "a中");
  EXPECT_EQ(t->composition(), "");
  stage->setFocus(nullptr);
  EXPECT_FALSE(t->focused());
}

TEST(TextField, PasswordFieldsShowStars) {
  // A plain field with four asterisks gives the width to expect, so the test holds for whatever
  // font is used. It shows one star for each of the four typed characters.
  auto secret = inputField(), stars = inputField();
  secret->setDisplayAsPassword(true);
  secret->userInput("pa55");
  stars->userInput("****");
  EXPECT_EQ(secret->text(), "pa55");
  EXPECT_DOUBLE_EQ(secret->textWidth(), stars->textWidth());
}

TEST(TextField, AutoSizeKeepsTheChosenEdge) {
  struct Case {
    rt::TextFieldAutoSize mode;
    double expectedX;  // of a box shrinking from 100 to w, at x = 50
  };
  // The edge that stays put depends on the mode. If w were 20, x would be 50 for Left, 50 + 40 =
  // 90 for Center and 50 + 80 = 130 for Right, which keeps the right edge at 150.
  for (auto mode : {rt::TextFieldAutoSize::Left, rt::TextFieldAutoSize::Center, rt::TextFieldAutoSize::Right}) {
    auto t = std::make_shared<rt::TextField>();
    t->setX(50);
    t->setText("Hi");
    t->setAutoSize(mode);
    double w = t->width();
    // An auto-sized box is the measured text plus 4 in each direction.
    EXPECT_NEAR(w, t->textWidth() + 4, 1e-9);
    EXPECT_LT(w, 100);
    double expected = mode == rt::TextFieldAutoSize::Left     ? 50
                      : mode == rt::TextFieldAutoSize::Center ? 50 + (100 - w) / 2
                                                              : 50 + (100 - w);
    EXPECT_NEAR(t->x(), expected, 1e-9);
    EXPECT_NEAR(t->height(), t->textHeight() + 4, 1e-9);
  }
}

TEST(TextField, WordWrapBreaksChineseWithinTheBox) {
  auto t = std::make_shared<rt::TextField>();
  t->setWordWrap(true);
  // With word wrap on, the width set here stays fixed and auto-sizing may change only the height.
  // The text has no spaces, so lines must break between characters, and each has 80 - 4 = 76 to
  // fill; the check allows half a unit more.
  t->setWidth(80);
  t->setAutoSize(rt::TextFieldAutoSize::Left);
  t->setText("香港电影公司一九八零年开张大吉");
  EXPECT_GT(t->numLines(), 1);
  EXPECT_LE(t->textWidth(), 76.5);
  EXPECT_DOUBLE_EQ(t->width(), 80);
}

TEST(HtmlText, SubsetBecomesSpans) {
  rt::TextFormat base;
  base.size = 14;
  auto h = rt::HtmlText::parse(
      "<html><font color='#ff0000' size='20'>红<b>粗</b></font><br>x &lt;&amp;&gt; <a href=\"event:go\"><u>go</u></a>"
      "<unknown>k</unknown></html>",
      base);
  // A br becomes a newline, entities are decoded, and an unknown tag vanishes while its content
  // stays.
  EXPECT_EQ(h.text, "红粗\nx <&> gok");
  // A minimum is enough, because below only the first two spans, the link and the last one are
  // looked at.
  ASSERT_GE(h.spans.size(), 4u);
  EXPECT_EQ(h.spans[0].format.color, 0xff0000u);
  EXPECT_EQ(h.spans[0].format.size, 20);
  EXPECT_FALSE(h.spans[0].format.bold);
  EXPECT_TRUE(h.spans[1].format.bold);
  auto link = std::find_if(h.spans.begin(), h.spans.end(), [](auto& s) { return !s.href.empty(); });
  ASSERT_NE(link, h.spans.end());
  // Span bounds are byte offsets into the UTF-8 text, with the end excluded. The link begins at
  // 13: 6 bytes for the two Chinese characters, 1 for the newline and 6 for "x <&> ".
  EXPECT_EQ(h.text.substr(link->begin, link->end - link->begin), "go");
  EXPECT_EQ(link->href, "event:go");
  EXPECT_TRUE(link->format.underline);
  // Text after the link falls back to the base format, so closed tags leave no trace.
  EXPECT_EQ(h.spans.back().format, base);
}

TEST(HtmlText, MalformedInputStaysText) {
  rt::TextFormat base;
  // A bare "<" or "&" that starts no tag or entity is kept as text.
  EXPECT_EQ(rt::HtmlText::parse("a < b & c", base).text, "a < b & c");
  EXPECT_EQ(rt::HtmlText::parse("<b>open", base).text, "open");
  // A closing tag with no opener is dropped and the hexadecimal reference is decoded, but a
  // reference to character zero stays as written.
  EXPECT_EQ(rt::HtmlText::parse("</i>x&#x4e2d;&#0;", base).text, "x中&#0;");
  // Paragraphs are parted by one newline, with none after the last.
  EXPECT_EQ(rt::HtmlText::parse("<p>one</p><p>two</p>", base).text, "one\ntwo");
}

TEST(HtmlText, FontSizesAreBounded) {
  rt::TextFormat base;
  struct Case {
    const char* size;
    double shown;
  };
  // Sizes past any screen, infinity too, are drawn at the bound; ones that are no number or
  // not positive leave the size alone.
  const Case cases[] = {{"99999999", 1000}, {"1e999", 1000}, {"+99999999", 1000}, {"1e300", 1000},    {"+1e308", 1000},
                        {"inf", 1000},      {"999", 999},    {"nan", base.size},  {"-999", base.size}};
  for (const Case& c : cases) {
    const std::string html = std::string("<font size='") + c.size + "'>x</font>";
    auto h = rt::HtmlText::parse(html, base);
    ASSERT_EQ(h.spans.size(), 1u) << c.size;
    EXPECT_EQ(h.spans[0].format.size, c.shown) << c.size;
    // The same markup also goes through a real field, because a parsed size is only of use if the
    // layout can measure text with it.
    rt::TextField t;
    t.setHtmlText(html);
    EXPECT_GT(t.textWidth(), 0) << c.size;
  }
}

TEST(TextField, LinksDispatchTheirEvent) {
  auto stage = std::make_shared<rt::Stage>(400, 100);
  auto t = std::make_shared<rt::TextField>();
  t->setWidth(400);
  t->setHtmlText("<a href='event:open'>OPEN</a>");
  stage->addChild(t);
  std::string got;
  t->addEventListener(rt::TextEvent::LINK, [&](rt::Event& e) { got = static_cast<rt::TextEvent&>(e).text(); });
  // The field is 400 wide, so this click hits the field but not the letters. Only a click on the
  // link's own text may raise the event.
  stage->pointerDown(200, 8);  // beyond the text
  stage->pointerUp(200, 8);
  EXPECT_EQ(got, "");
  stage->pointerDown(6, 8);
  stage->pointerUp(6, 8);
  // The listener receives what follows "event:" in the href.
  EXPECT_EQ(got, "open");
}

}  // namespace

namespace {

TEST(TextField, LongInputScrollsToKeepTheCaretInTheBox) {
  auto t = inputField();
  t->setWidth(60);
  // Ten characters are wider than the 60 of the box, and the caret ends up behind the last one.
  t->userInput("一二三四五六七八九十");
  auto caret = t->caretRect();
  EXPECT_GT(t->textWidth(), 60);
  // The caret rectangle is measured in the box after scrolling, so it must stay left of the right
  // gutter, give or take 1. The next check sees that the text is not scrolled further than needed.
  EXPECT_LE(caret.x, 60 - rt::TextField::kGutter + 1);
  EXPECT_GT(caret.x, 30);
  // Going to the start has to scroll the text all the way back.
  t->handleKey(rt::Keyboard::HOME);
  EXPECT_NEAR(t->caretRect().x, rt::TextField::kGutter, 0.5);
}

TEST(TextField, RemovingTheFocusedFieldEndsTyping) {
  auto stage = std::make_shared<rt::Stage>(300, 300);
  auto t = inputField();
  t->setFocused(false);
  stage->addChild(t);
  stage->setFocus(t.get());
  ASSERT_EQ(stage->focus(), t.get());
  // Leaving the stage must also clear its focus; otherwise the text sent below would still reach
  // the removed field.
  stage->removeChild(t);
  EXPECT_EQ(stage->focus(), nullptr);
  stage->textInput("x");
  EXPECT_EQ(t->text(), "");
}

}  // namespace
