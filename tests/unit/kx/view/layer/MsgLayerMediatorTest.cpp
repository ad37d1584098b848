/*
 * Checks the message layer on the shared ScreenFixture, from floating messages and the loading
 * cover to screens requested by name. A request goes through the facade to the layer's mediator,
 * which changes its child list or, for a screen, its list of registered names. The last test adds
 * UIQuestTest to the static ScreenCatalog for a while and takes it out again. Log lines are caught
 * through AppUtil::logSink, so a failed lookup can be seen as well as a successful one.
 */
#include <gtest/gtest.h>

#include "kx/base/ui/ScreenCatalog.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/base/ui/UIBase.h"
#include "kx/util/Lang.h"
#include "kx/view/MainMediator.h"
#include "kx/view/layer/MsgLayerMediator.h"
#include "runtime/display/TextField.h"
#include "support/ScreenFixture.h"

namespace {

using kxtest::ScreenFixture;
using kxtest::ScreenSetup;

// The root mediator alone on the root view; no art is loaded.
const ScreenSetup layers{.rootMediator = true, .fakeLoader = true, .commonTexts = false};

// Filters by type, because a message's plate is a child of the same layer and would otherwise be
// counted too.
std::vector<std::shared_ptr<rt::TextField>> messages(const MsgLayerMediator& layer) {
  std::vector<std::shared_ptr<rt::TextField>> out;
  for (const auto& c : layer.layer()->children())
    if (auto t = std::dynamic_pointer_cast<rt::TextField>(c)) out.push_back(t);
  return out;
}

TEST(MsgLayerMediator, FloatingMessagesFadeThreeSecondsAfterEachCame) {
  ScreenFixture f(layers);
  f.send(Notis::UI_SHOW_MSG, rt::Value("剧本写好了"));
  f.wait(300);
  f.send(Notis::UI_SHOW_MSG, rt::Value("<b>not markup</b>"));
  f.wait(300);
  f.send(Notis::UI_SHOW_MSG, rt::Value("@ui.tip_close"));
  // Taken while the three messages are standing; holding the pointers allows the checks on the
  // third one after it has left the layer.
  auto shown = messages(*f.mediator<MsgLayerMediator>());
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[1]->text(), "<b>not markup</b>") << "shown as plain text";
  EXPECT_FALSE(shown[1]->isHtml());
  EXPECT_EQ(shown[2]->text(), "@ui.tip_close") << "senders resolve references, the layer does not";
  for (auto& m : shown) {
    EXPECT_DOUBLE_EQ(m->y(), 100);
    // Centred on the 1024 wide stage, whatever width the text itself has.
    EXPECT_NEAR(m->x(), (1024 - m->width()) / 2, 0.01);
    EXPECT_TRUE(m->defaultTextFormat().bold);
    EXPECT_EQ(m->defaultTextFormat().size, 28);
  }
  struct Step {
    std::int64_t at;  // ms since the first message
    size_t left;
  };
  // The two waits of 300 ms above have already used 600 ms. Each step waits for the difference to
  // its own time, so the first one waits 2900 ms.
  std::int64_t now = 600;
  // Each message lives about four seconds from its own arrival, not from the last one. With
  // arrivals at 0, 300 and 600 ms the count falls shortly after 4000, 4300 and 4600 ms.
  for (const Step& s : {Step{3500, 3}, Step{3950, 3}, Step{4050, 2}, Step{4350, 1}, Step{4650, 0}}) {
    f.wait(s.at - now);
    now = s.at;
    EXPECT_EQ(messages(*f.mediator<MsgLayerMediator>()).size(), s.left) << "at " << s.at << " ms";
  }
  EXPECT_GT(shown[2]->y(), 49.0);
  // The text starts at 100 and rises by 50 during its fade.
  EXPECT_NEAR(shown[2]->y(), 50, 0.5) << "it rose to 50 while fading";
  EXPECT_NEAR(shown[2]->alpha(), 0, 0.01);
}

TEST(MsgLayerMediator, OutsideTextMarkedByItsSenderShowsWithoutTheMark) {
  ScreenFixture f(layers);
  f.send(Notis::UI_SHOW_MSG, rt::Value(Lang::plain("<b>@ui.tip_close</b>")));
  auto shown = messages(*f.mediator<MsgLayerMediator>());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->text(), "<b>@ui.tip_close</b>");
  EXPECT_FALSE(shown[0]->isHtml());
}

TEST(MsgLayerMediator, EachMessageStandsOnAPlateThatGoesWithIt) {
  ScreenFixture f(layers);
  f.send(Notis::UI_SHOW_MSG, rt::Value("剧本写好了"));
  auto layer = f.mediator<MsgLayerMediator>();
  auto shown = messages(*layer);
  ASSERT_EQ(shown.size(), 1u);
  auto& children = layer->layer()->children();
  ASSERT_EQ(children.size(), 2u);
  const rt::DisplayObjectPtr& plate = children[0];
  EXPECT_EQ(children[1], shown[0]) << "the text above its plate";
  // Both rectangles are measured in the layer's coordinates, so they can be compared directly; the
  // plate must stick out on all four sides.
  const rt::Rect text = shown[0]->getBounds(layer->layer().get());
  const rt::Rect back = plate->getBounds(layer->layer().get());
  EXPECT_LT(back.x, text.x);
  EXPECT_LT(back.y, text.y);
  EXPECT_GT(back.x + back.width, text.x + text.width);
  EXPECT_GT(back.y + back.height, text.y + text.height);
  EXPECT_FALSE(plate->hitTestPoint(text.x + 1, text.y + 1, true)) << "a plate takes no press";
  f.wait(3500);
  EXPECT_NEAR(plate->alpha(), shown[0]->alpha(), 1e-9);
  // The plate's top lies 8 above the text's position and keeps that distance while rising.
  EXPECT_NEAR(plate->y() + 8, shown[0]->y(), 1e-9) << "it rises with the text";
  f.wait(1000);
  EXPECT_TRUE(layer->layer()->children().empty()) << "both go when the message has faded";
}

TEST(MsgLayerMediator, LoadingCoverHasNoCount) {
  ScreenFixture f(layers);
  auto art = std::make_shared<rt::Sprite>();
  art->graphics().beginFill(0);
  art->graphics().drawRect(0, 0, 512, 384);
  MsgLayerMediator::coverArt = [art] { return art; };
  AppUtil::size = {0, 0, 1024, 768};
  f.send(Notis::DATA_LOADING, rt::Value(true));
  // The repeated request must not be counted, since one false below is enough to hide the cover.
  f.send(Notis::DATA_LOADING, rt::Value(true));
  auto cover = f.mediator<MsgLayerMediator>()->cover();
  ASSERT_EQ(cover, art);
  EXPECT_EQ(cover->parent(), f.mediator<MsgLayerMediator>()->layer().get());
  EXPECT_TRUE(cover->visible());
  EXPECT_DOUBLE_EQ(cover->scaleX(), 2);
  EXPECT_DOUBLE_EQ(cover->scaleY(), 2);
  // A new message lands above the cover; the next loading request has to lift the cover over it
  // again.
  f.send(Notis::UI_SHOW_MSG, rt::Value("x"));
  f.send(Notis::DATA_LOADING, rt::Value(true));
  EXPECT_EQ(
      f.mediator<MsgLayerMediator>()->layer()->getChildAt(f.mediator<MsgLayerMediator>()->layer()->numChildren() - 1),
      cover)
      << "on top again";
  f.send(Notis::DATA_LOADING, rt::Value(false));
  EXPECT_FALSE(cover->visible());
  EXPECT_EQ(cover->parent(), f.mediator<MsgLayerMediator>()->layer().get()) << "left where it is";
  MsgLayerMediator::coverArt = nullptr;
}

// Hiding, finishing or showing an unknown screen and leaving the login must not register a name or
// leave a child behind.
TEST(MsgLayerMediator, UnknownNamesDoNothing) {
  ScreenFixture f(layers);
  f.send(Notis::UI_HIDE, rt::Value("nobody"));
  f.send(Notis::UI_LOADED, rt::Any(), "nobody");
  f.send(Notis::UI_SHOW, rt::Any(), "nobody");  // no class: nothing to create
  f.send(Notis::EXIT_LOGIN);
  f.wait(10);
  EXPECT_TRUE(f.mediator<MsgLayerMediator>()->regList().empty());
  EXPECT_EQ(f.mediator<MsgLayerMediator>()->layer()->numChildren(), 0);
}

// A minimal screen whose constructor counts its instances, so the test can tell whether a request
// created one.
class UIQuestTest : public UIBase {
 public:
  static constexpr const char* NAME = "UIQuestTest";
  static constexpr const char* FILE_NAME = "quest_test";
  UIQuestTest() : UIBase(FILE_NAME, NAME) { ++made; }
  static inline int made = 0;
};

// Requests that name a screen only by NAME: the catalogue makes it, or the miss is logged.
TEST(MsgLayerMediator, NamedRequestsGoThroughTheCatalogue) {
  ScreenFixture f(layers);
  std::vector<std::string> lines;
  // The sink copies each line, because a string_view need not outlive the call.
  AppUtil::logSink = [&lines](std::string_view line) { lines.emplace_back(line); };
  // The request carries data but no class, so the layer depends on the catalogue. The name is not
  // there yet, and the result is one log line quoting it.
  f.send(Notis::UI_SHOW, ScreenClass::named(rt::Any(rt::Value(120100))), "UIQuestTest");
  EXPECT_TRUE(f.mediator<MsgLayerMediator>()->regList().empty()) << "not in the catalogue yet";
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\"UIQuestTest\""), std::string::npos) << lines[0];

  // From here the same request succeeds and creates the screen.
  ScreenCatalog::add<UIQuestTest, "UIQuestTest">();
  f.send(Notis::UI_SHOW, ScreenClass::named(rt::Any(rt::Value(120100))), "UIQuestTest");
  f.send(Notis::UI_SHOW, rt::Any(), "UIQuestTest");  // still loading: dropped
  // Catalogue and log sink are static, and the sink captures a local, so both are undone before
  // the checks: a failing ASSERT leaves the test at once.
  ScreenCatalog::remove("UIQuestTest");
  AppUtil::logSink = nullptr;
  EXPECT_EQ(UIQuestTest::made, 1);
  EXPECT_EQ(f.mediator<MsgLayerMediator>()->regList(), (std::vector<std::string>{"UIQuestTest"}));
  auto screen = f.facade.retrieveMediatorAs<UIQuestTest>("UIQuestTest");
  ASSERT_NE(screen, nullptr);
  // The number from the first successful request is still there; the dropped second request had an
  // empty body and did not replace it.
  EXPECT_EQ(screen->data().value().toInt(), 120100) << "the request's data";
  // Still the single line from the failed lookup: neither later request logged anything.
  EXPECT_EQ(lines.size(), 1u);
}

}  // namespace
