/*
 * Checks a dialog that shows one record at a time: its text, its button labels and the handlers
 * its buttons call. Each test passes a record to setData, presses a button where an answer is
 * needed, and looks at what is visible and which handler ran. A new record replaces the old one
 * with its handlers, and an answer hides the dialog. The last test puts the dialog on a stage and
 * checks the dimming layer that update() lays behind it.
 */
#include <gtest/gtest.h>

#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UIText.h"
#include "kx/view/ui/system/UIShowTip.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace {

// The dialog with plain views in place of its package, so its record handling stands alone.
struct TipFixture {
  std::shared_ptr<UIShowTip> tip = std::make_shared<UIShowTip>();
  // The views must be set before the first setData, which writes the content text and the labels
  // into them. Each button's sprite holds a text field, so getText has something to read back.
  TipFixture() {
    tip->setView(std::make_shared<rt::Sprite>());
    tip->txtContent->setView(std::make_shared<rt::TextField>());
    for (auto* b : {&tip->btnOK, &tip->btnClose, &tip->btnClose3}) {
      auto v = std::make_shared<rt::Sprite>();
      v->addChild(std::make_shared<rt::TextField>());
      (*b)->setView(v);
    }
  }
  // The first handler belongs to OK and the second to the cancel button, which is btnClose.
  // Without a second handler, cancelling has nothing to call.
  static rt::Any confirm(std::string text, DialogRecord::Handler ok, DialogRecord::Handler cancel = {}) {
    return rt::Any::of(
        DialogRecord{std::move(text), std::move(ok), std::move(cancel), "确定", "取消", "", DialogRecord::CONFIRM});
  }
  // The handler goes in the same place as a confirm's OK handler, but here btnClose3 calls it, the
  // one button a message shows.
  static rt::Any message(std::string text, DialogRecord::Handler close = {}) {
    return rt::Any::of(DialogRecord{std::move(text), std::move(close), {}, "", "", "关闭", DialogRecord::MESSAGE});
  }
};

TEST(UIShowTip, RecordChoosesTheButtons) {
  struct Case {
    int type;
    bool ok, close, close3;
  };
  // Type 3 is neither of the two named types and gets the two buttons of a confirm, so only
  // MESSAGE selects the single button.
  for (const Case& c : {Case{DialogRecord::MESSAGE, false, false, true}, Case{DialogRecord::CONFIRM, true, true, false},
                        Case{3, true, true, false}}) {
    TipFixture f;
    f.tip->setData(rt::Any::of(DialogRecord{"内容", {}, {}, "A", "B", "C", c.type}));
    EXPECT_TRUE(f.tip->visible());
    EXPECT_EQ(f.tip->txtContent->text(), "内容");
    EXPECT_EQ(f.tip->btnOK->visible(), c.ok) << c.type;
    EXPECT_EQ(f.tip->btnClose->visible(), c.close) << c.type;
    EXPECT_EQ(f.tip->btnClose3->visible(), c.close3) << c.type;
    // All three labels are set whatever the type, even on buttons that stay hidden.
    EXPECT_EQ(f.tip->btnOK->getText(), "A");
    EXPECT_EQ(f.tip->btnClose->getText(), "B");
    EXPECT_EQ(f.tip->btnClose3->getText(), "C");
  }
  TipFixture f;
  f.tip->setData(TipFixture::message("x"));
  f.tip->setData(rt::Any());
  EXPECT_FALSE(f.tip->visible()) << "no record hides the dialog";
}

TEST(UIShowTip, AMessageReplacesAnOpenConfirmAndItsCallbacks) {
  TipFixture f;
  int ok = 0, closed = 0;
  f.tip->setData(TipFixture::confirm("开拍吗？", [&](const rt::Any&) { ++ok; }));
  // The confirm is never answered. Replacing it must not count as an answer, so its OK handler
  // stays at 0 calls.
  f.tip->setData(TipFixture::message("网络错误", [&](const rt::Any&) { ++closed; }));
  EXPECT_FALSE(f.tip->btnOK->visible());
  f.tip->btnClose3->testClick();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(ok, 0) << "the confirm's callbacks are gone";
}

TEST(UIShowTip, AnswersOnceAndGoes) {
  struct Case {
    bool first;
    int ok, cancel;
  };
  // OK calls only the first handler and the cancel button only the second, and either one hides
  // the dialog.
  for (const Case& c : {Case{true, 1, 0}, Case{false, 0, 1}}) {
    TipFixture f;
    int ok = 0, cancel = 0;
    rt::Any seen;
    f.tip->setData(TipFixture::confirm(
        "开拍吗？", [&](const rt::Any& d) { ++ok, seen = d; }, [&](const rt::Any&) { ++cancel; }));
    (c.first ? f.tip->btnOK : f.tip->btnClose)->testClick();
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(cancel, c.cancel);
    EXPECT_FALSE(f.tip->visible());
    if (c.first) {
      EXPECT_EQ(seen.get<UIShowTip>(), f.tip) << "called with the dialog";
    }
  }
}

// The handler opens a new message from inside the answer. The dialog therefore has to hide itself
// before it calls the handler; hiding afterwards would take the new message off the screen as
// well.
TEST(UIShowTip, ARequestMadeByTheAnswerStaysOnScreen) {
  TipFixture f;
  auto tip = f.tip;
  f.tip->setData(
      TipFixture::confirm("开拍吗？", [tip](const rt::Any&) { tip->setData(TipFixture::message("开拍了！")); }));
  f.tip->btnOK->testClick();
  EXPECT_TRUE(f.tip->visible());
  EXPECT_EQ(f.tip->txtContent->text(), "开拍了！");
  EXPECT_TRUE(f.tip->btnClose3->visible());
}

}  // namespace

namespace {

TEST(UIShowTip, DimsTheStageBehindItWithoutTakingThePress) {
  TipFixture f;
  auto stage = std::make_shared<rt::Stage>(1024, 768);
  auto behind = std::make_shared<rt::Sprite>();
  behind->graphics().beginFill(0x336699);
  behind->graphics().drawRect(0, 0, 1024, 768);
  behind->graphics().endFill();
  int pressed = 0;
  behind->addEventListener(rt::MouseEvent::MOUSE_DOWN, [&](rt::Event&) { ++pressed; });
  stage->addChild(behind);
  auto view = f.tip->content();
  // The dialog stands away from the stage's corner, so a layer drawn from its own origin would
  // start at 212,214. To cover the stage from 0,0 it must be shifted back by that much.
  view->setX(212);
  view->setY(214);
  stage->addChild(view);
  f.tip->setData(TipFixture::message("x"));
  f.tip->update();  // as at every showing, once the dialog is centred

  auto box = std::static_pointer_cast<rt::DisplayObjectContainer>(view);
  auto dim = box->getChildByName("dim");
  ASSERT_TRUE(dim);
  EXPECT_EQ(box->getChildIndex(dim.get()), 0) << "behind everything of the dialog";
  // Measured in the stage's coordinates, which makes the result independent of where the dialog
  // stands.
  const rt::Rect covered = dim->getBounds(stage.get());
  EXPECT_DOUBLE_EQ(covered.x, 0);
  EXPECT_DOUBLE_EQ(covered.y, 0);
  EXPECT_DOUBLE_EQ(covered.width, 1024);
  EXPECT_DOUBLE_EQ(covered.height, 768);
  // The point 10,10 lies left of and above the dialog's origin, where only the dimming layer
  // covers the sprite behind.
  stage->pointerDown(10, 10);
  EXPECT_EQ(pressed, 1) << "what lies behind still takes the press";

  view->setX(100);  // centred anew on a later showing
  f.tip->update();
  // With the dialog moved from 212 to 100, the old shift would put the layer's left edge at -112.
  // update() has to work it out again.
  EXPECT_DOUBLE_EQ(dim->getBounds(stage.get()).x, 0);
  int dims = 0;
  // Counts by name, since a second layer from the second update() would darken the stage twice and
  // still pass the checks on position.
  for (const auto& c : box->children()) dims += c->name() == "dim";
  EXPECT_EQ(dims, 1) << "made once";
}

}  // namespace
