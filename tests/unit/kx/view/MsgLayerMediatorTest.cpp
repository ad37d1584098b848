/*
 * Checks the message layer as LayerFixture sets it up: floating messages, their plates, the
 * loading cover and requests for unknown screens. Tests send notifications, then look at the
 * layer's children, since messages and plates are plain display objects there. Fading is followed
 * by moving the manual clock.
 */
#include <gtest/gtest.h>

#include "LayerFixture.h"
#include "kx/util/Lang.h"
#include "kx/view/layer/MsgLayerMediator.h"
#include "runtime/display/TextField.h"

namespace {

// Picks the text fields out of the layer's children and so skips plates and the cover. The order
// is the child order, oldest message first in these tests.
std::vector<std::shared_ptr<rt::TextField>> messages(const MsgLayerMediator& layer) {
  std::vector<std::shared_ptr<rt::TextField>> out;
  for (const auto& c : layer.layer()->children())
    if (auto t = std::dynamic_pointer_cast<rt::TextField>(c)) out.push_back(t);
  return out;
}

TEST(MsgLayerMediator, FloatingMessagesFadeThreeSecondsAfterEachCame) {
  LayerFixture f;
  f.send(Notis::UI_SHOW_MSG, rt::Value("剧本写好了"));
  f.wait(300);
  f.send(Notis::UI_SHOW_MSG, rt::Value("<b>not markup</b>"));
  f.wait(300);
  f.send(Notis::UI_SHOW_MSG, rt::Value("@ui.tip_close"));
  // These shared pointers keep the fields alive after the layer drops them, so their final
  // position and alpha can still be read at the end.
  auto shown = messages(*f.layer());
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[1]->text(), "<b>not markup</b>") << "shown as plain text";
  EXPECT_FALSE(shown[1]->isHtml());
  EXPECT_EQ(shown[2]->text(), "@ui.tip_close") << "senders resolve references, the layer does not";
  for (auto& m : shown) {
    EXPECT_DOUBLE_EQ(m->y(), 100);
    EXPECT_NEAR(m->x(), (1024 - m->width()) / 2, 0.01);
    EXPECT_TRUE(m->defaultTextFormat().bold);
    EXPECT_EQ(m->defaultTextFormat().size, 28);
  }
  struct Step {
    std::int64_t at;  // ms since the first message
    size_t left;
  };
  std::int64_t now = 600;
  // The messages came at 0, 300 and 600 ms and each goes about 4000 ms later, three seconds of
  // standing and one of fading. So the first is still there at 3950 and gone at 4050, the second
  // is gone by 4350 and the third by 4650.
  for (const Step& s : {Step{3500, 3}, Step{3950, 3}, Step{4050, 2}, Step{4350, 1}, Step{4650, 0}}) {
    f.wait(s.at - now);
    now = s.at;
    EXPECT_EQ(messages(*f.layer()).size(), s.left) << "at " << s.at << " ms";
  }
  EXPECT_GT(shown[2]->y(), 49.0);
  EXPECT_NEAR(shown[2]->y(), 50, 0.5) << "it rose to 50 while fading";
  EXPECT_NEAR(shown[2]->alpha(), 0, 0.01);
}

TEST(MsgLayerMediator, OutsideTextMarkedByItsSenderShowsWithoutTheMark) {
  LayerFixture f;
  f.send(Notis::UI_SHOW_MSG, rt::Value(Lang::plain("<b>@ui.tip_close</b>")));
  auto shown = messages(*f.layer());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->text(), "<b>@ui.tip_close</b>");
  EXPECT_FALSE(shown[0]->isHtml());
}

TEST(MsgLayerMediator, EachMessageStandsOnAPlateThatGoesWithIt) {
  LayerFixture f;
  f.send(Notis::UI_SHOW_MSG, rt::Value("剧本写好了"));
  auto shown = messages(*f.layer());
  ASSERT_EQ(shown.size(), 1u);
  auto& children = f.layer()->layer()->children();
  ASSERT_EQ(children.size(), 2u);
  // The plate is added before its text and therefore lies beneath it.
  const rt::DisplayObjectPtr& plate = children[0];
  EXPECT_EQ(children[1], shown[0]) << "the text above its plate";
  const rt::Rect text = shown[0]->getBounds(f.layer()->layer().get());
  const rt::Rect back = plate->getBounds(f.layer()->layer().get());
  EXPECT_LT(back.x, text.x);
  EXPECT_LT(back.y, text.y);
  EXPECT_GT(back.x + back.width, text.x + text.width);
  EXPECT_GT(back.y + back.height, text.y + text.height);
  EXPECT_FALSE(plate->hitTestPoint(text.x + 1, text.y + 1, true)) << "a plate takes no press";
  // At 3500 ms the fade is under way, so equal alpha and a constant offset of 8 show that plate
  // and text move together.
  f.wait(3500);
  EXPECT_NEAR(plate->alpha(), shown[0]->alpha(), 1e-9);
  EXPECT_NEAR(plate->y() + 8, shown[0]->y(), 1e-9) << "it rises with the text";
  f.wait(1000);
  EXPECT_TRUE(f.layer()->layer()->children().empty()) << "both go when the message has faded";
}

TEST(MsgLayerMediator, LoadingCoverHasNoCount) {
  LayerFixture f;
  auto art = std::make_shared<rt::Sprite>();
  art->graphics().beginFill(0);
  art->graphics().drawRect(0, 0, 512, 384);
  MsgLayerMediator::coverArt = [art] { return art; };
  AppUtil::size = {0, 0, 1024, 768};
  f.send(Notis::DATA_LOADING, rt::Value(true));
  // Sent twice on purpose: the single false further down must still hide the cover.
  f.send(Notis::DATA_LOADING, rt::Value(true));
  auto cover = f.layer()->cover();
  ASSERT_EQ(cover, art);
  EXPECT_EQ(cover->parent(), f.layer()->layer().get());
  EXPECT_TRUE(cover->visible());
  // The art is 512 by 384 and the screen 1024 by 768, so it is stretched by 2 both ways.
  EXPECT_DOUBLE_EQ(cover->scaleX(), 2);
  EXPECT_DOUBLE_EQ(cover->scaleY(), 2);
  f.send(Notis::UI_SHOW_MSG, rt::Value("x"));
  f.send(Notis::DATA_LOADING, rt::Value(true));
  EXPECT_EQ(f.layer()->layer()->getChildAt(f.layer()->layer()->numChildren() - 1), cover) << "on top again";
  f.send(Notis::DATA_LOADING, rt::Value(false));
  EXPECT_FALSE(cover->visible());
  EXPECT_EQ(cover->parent(), f.layer()->layer().get()) << "left where it is";
  // The factory is static; clearing it keeps this art out of later tests.
  MsgLayerMediator::coverArt = nullptr;
}

TEST(MsgLayerMediator, UnknownNamesDoNothing) {
  LayerFixture f;
  f.send(Notis::UI_HIDE, rt::Value("nobody"));
  f.send(Notis::UI_LOADED, rt::Any(), "nobody");
  f.send(Notis::UI_SHOW, rt::Any(), "nobody");  // no class: nothing to create
  f.send(Notis::EXIT_LOGIN);
  f.wait(10);
  EXPECT_TRUE(f.layer()->regList().empty());
  EXPECT_EQ(f.layer()->layer()->numChildren(), 0);
}

}  // namespace
