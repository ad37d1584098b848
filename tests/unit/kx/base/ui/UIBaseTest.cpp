/*
 * Follows a screen from its creation to its removal while the test plays the loader. After
 * makeScreen two requests wait in loader->requests, one for the package and one for the language
 * text, and answerPackage and answerLang call their stored callbacks in the order a case wants.
 * Once both are in, the screen binds its controls, runs loadRhand and sends UI_LOADED, which
 * Listener records. The screen's name is fixed, so a loop has to remove one screen before it
 * registers the next.
 */
#include <gtest/gtest.h>

#include "kx/base/loader/KXLoader.h"
#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIText.h"
#include "kx/proxy/type/Notis.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "support/ScreenFixture.h"

namespace {

using namespace kxtest;

// Records the screen layer's side of the protocol.
class Listener : public rt::Mediator {
 public:
  Listener() : rt::Mediator("Listener") {}
  std::vector<std::string> listNotificationInterests() const override { return {Notis::UI_LOADED, Notis::UI_HIDE}; }
  void handleNotification(const rt::Notification& n) override {
    // UI_LOADED carries the screen as its body and the name as its type, while UI_HIDE carries the
    // name itself as the body. Both end up in the log as "notification:UIGoodsList".
    heard.push_back(n.getName() + ":" + (n.getBody().hasObject() ? n.getType() : n.getBody().value().toString()));
    if (auto s = n.getBody().get<UIBase>()) screen = s.get();
  }
  std::vector<std::string> heard;
  // A plain pointer for comparing identity only. Owning the screen here would keep it alive after
  // its removal.
  UIBase* screen = nullptr;
};

class Row : public UIBaseControl {
 public:
  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  const BindTable& bindTable() const override {
    // Built once and shared by all rows: it ties the member to the child of the same name, not to
    // one instance.
    static const BindTable t = Binds<Row>().KX_BIND(txtName);
    return t;
  }
};

class GoodsList : public UIBase {
 public:
  GoodsList() : UIBase("goods_list", "UIGoodsList") {}
  std::shared_ptr<UIText> txtInfo = std::make_shared<UIText>();
  // Filled from children named with this prefix and a number; the art below has itemsLine1 alone,
  // so one Row results.
  Items<Row> itemsLine;
  std::vector<std::string> seenAtLoad;
  const BindTable& bindTable() const override {
    // Starts from the base's table, so that inherited controls are bound along with the two added
    // here.
    static const BindTable t = Binds<GoodsList>(UIBase::baseTable()).KX_BIND(txtInfo).KX_BIND(itemsLine);
    return t;
  }

 protected:
  void loadRhand() override {
    // The base goes first; what is noted after it shows that the controls already have their views
    // when a screen's own load code runs.
    UIBase::loadRhand();
    seenAtLoad.push_back(txtInfo->content() ? "bound" : "unbound");
    seenAtLoad.push_back(btnClose3->text());
  }
};

const char* kArt = R"({"kxui":1,"stage":{"width":640,"height":400},"root":{"children":[
  {"type":"text","name":"txtInfo"},{"type":"text","name":"labTitle"},
  {"type":"button","name":"btnClose3","up":{"type":"text"}},
  {"type":"sprite","name":"itemsLine1","children":[{"type":"text","name":"txtName"}]}]}})";

class UIBaseTest : public ScreenTest {
 protected:
  UIBaseTest() : ScreenTest({.fakeLoader = true}) {}
  void SetUp() override {
    // This title differs from the one in answerLang, so a case can tell that the loaded file's
    // text wins over the earlier entry.
    AppUtil::lang->add("goods_list", "labTitle=货品清单\nlabName=名字\n");
    // With the 640 by 400 stage of the art this gives a frame of 960 by 600.
    AppUtil::scale = 1.5;
    listener = std::make_shared<Listener>();
    facade.registerMediator(listener);
  }
  // Gives the first request of a kind, so a loop must clear the list before each new screen or it
  // would answer the old one.
  FakeLoader::Request& request(const std::string& kind) {
    for (auto& r : loader->requests)
      if (r.kind == kind) return r;
    throw std::runtime_error("no request " + kind);
  }
  void answerPackage() {
    auto& r = request("swf");
    auto vo = std::make_shared<LoadVO>(r.path);
    vo->loader = std::make_shared<KXLoader>(nullptr, r.path);
    // Parses and builds the real package format, so binding runs against true display objects and
    // only the file access is faked.
    vo->loader->package = rt::uipkg::parse(kArt).package;
    vo->loader->content = rt::uipkg::build(*vo->loader->package);
    r.rhand(vo);
  }
  void answerLang() {
    auto& r = request("bytes");
    auto vo = std::make_shared<LoadVO>(r.path, rt::Value("labTitle=货品\ninfo=共{0}件"));
    // The text goes into the cache as well as into the reply, so that a case can check that the
    // screen drops the entry after reading it.
    loader->cache().pushCache(vo);
    r.rhand(vo);
  }
  std::shared_ptr<GoodsList> makeScreen() {
    auto s = std::make_shared<GoodsList>();
    facade.registerMediator(s);  // as the screen layer does before the files are in
    return s;
  }
  std::shared_ptr<Listener> listener;
};

TEST_F(UIBaseTest, BindsOnceBothFilesAreInWhateverTheirOrder) {
  for (bool packageFirst : {true, false}) {
    loader->requests.clear();
    listener->heard.clear();
    auto screen = makeScreen();
    EXPECT_EQ(loader->paths("swf"), std::vector<std::string>{"res/lang/cn/goods_list.ui"});
    EXPECT_EQ(loader->paths("bytes"), std::vector<std::string>{"res/lang/cn/goods_list.txt"});
    if (packageFirst)
      answerPackage();
    else
      answerLang();
    // One file alone must neither mark the screen as loaded nor announce it.
    EXPECT_FALSE(screen->loaded());
    EXPECT_TRUE(listener->heard.empty());
    if (packageFirst)
      answerLang();
    else
      answerPackage();
    ASSERT_TRUE(screen->loaded());
    EXPECT_EQ(listener->heard, std::vector<std::string>{"UI_LOADED:UIGoodsList"});
    EXPECT_EQ(listener->screen, screen.get());
    // The button's own text is still the language key here; the words it stands for appear on the
    // button's face, as the close button case shows.
    EXPECT_EQ(screen->seenAtLoad, (std::vector<std::string>{"bound", "@ui.btnClose"}));
    EXPECT_EQ(screen->getText("labTitle"), "货品");
    EXPECT_EQ(screen->getLang("info", {3}), "共3件");
    EXPECT_EQ(screen->itemsLine.size(), 1u);
    EXPECT_EQ(screen->scale(), 1.5);
    EXPECT_EQ(screen->frameWidth(), 960);
    EXPECT_EQ(screen->frameHeight(), 600);
    EXPECT_EQ(loader->cache().getCahce("res/lang/cn/goods_list.txt"), nullptr);  // read once, dropped
    // Frees the name UIGoodsList for the second pass.
    facade.removeMediator(screen->getMediatorName());
  }
}

TEST_F(UIBaseTest, CloseButtonHidesTheScreenByName) {
  auto screen = makeScreen();
  answerPackage();
  answerLang();
  auto up = std::dynamic_pointer_cast<rt::TextField>(screen->btnClose3->simpleButton()->upState());
  ASSERT_TRUE(up);
  EXPECT_EQ(up->text(), "关闭");
  screen->btnClose3->testClick();
  EXPECT_EQ(listener->heard.back(), "UI_HIDE:UIGoodsList");
}

TEST_F(UIBaseTest, AFailedLoadLeavesTheScreenUnloaded) {
  for (bool failed : {true, false}) {
    loader->requests.clear();
    auto screen = makeScreen();
    // The language file is answered first, so the package is the only thing still missing and its
    // failure alone decides the result.
    answerLang();
    auto vo = std::make_shared<LoadVO>("res/lang/cn/goods_list.ui");
    if (failed) {
      request("swf").fhand(vo);
    } else {
      // A package that parsed but could not be drawn (too many objects): no content.
      vo->loader = std::make_shared<KXLoader>(nullptr, vo->url);
      request("swf").rhand(vo);
    }
    EXPECT_FALSE(screen->loaded());
    EXPECT_EQ(screen->frameWidth(), 0);
    EXPECT_TRUE(listener->heard.empty());
    facade.removeMediator("UIGoodsList");
  }
}

TEST_F(UIBaseTest, AnswersForAScreenThatIsGoneAreDropped) {
  // The returned pointer is dropped, so the facade is left as the only owner. The requests still
  // hold their callbacks, which must cope with the screen being gone.
  makeScreen();
  facade.removeMediator("UIGoodsList");  // the last reference goes
  answerPackage();
  answerLang();
  EXPECT_TRUE(listener->heard.empty());
}

TEST_F(UIBaseTest, FrameTasksRunUntilTheySayDone) {
  auto screen = makeScreen();
  answerPackage();
  answerLang();
  int a = 0, b = 0;
  // Returns true on its second call and is dropped then, so three frames leave a at 2. The other
  // task always returns false and runs until it is removed by its id.
  screen->addFrameEvt([&] { return ++a == 2; });
  int idB = screen->addFrameEvt([&] {
    ++b;
    return false;
  });
  for (int i = 0; i < 3; ++i) rt::DisplayObject::broadcastEnterFrame();
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 3);
  screen->removeFrameEvt(idB);
  // The first task ended by itself and the second was removed, so with no task left the screen
  // stops listening for frames.
  EXPECT_FALSE(screen->content()->hasEventListener(rt::Event::ENTER_FRAME));
  rt::DisplayObject::broadcastEnterFrame();
  EXPECT_EQ(b, 3);
}

TEST_F(UIBaseTest, RemovalTakesTheRowsAndTheViewAway) {
  auto screen = makeScreen();
  answerPackage();
  answerLang();
  // The name is taken now because the row is registered on its own and may not be reachable
  // through the screen after the removal.
  auto row = screen->itemsLine[0]->getMediatorName();
  EXPECT_TRUE(facade.hasMediator(row));
  auto parent = std::make_shared<rt::Sprite>();
  parent->addChild(screen->content());
  facade.removeMediator("UIGoodsList");
  EXPECT_FALSE(facade.hasMediator(row));
  EXPECT_EQ(parent->numChildren(), 0);
}

}  // namespace
