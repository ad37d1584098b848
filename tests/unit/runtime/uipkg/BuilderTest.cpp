/*
 * Feeds package text through parse() and checks the display objects made from it: build() makes
 * the tree under the package's root, create() makes one library symbol by name. Small inline
 * packages cover names, placement, button and clip states and the refusal of oversized trees,
 * while packages read from KX_SOURCE_DIR cover real art. In both cases load() does the parsing and
 * puts the parser's message into the test output.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "runtime/uipkg/Builder.h"

namespace rt::uipkg {
namespace {

// EXPECT records a failed parse but does not stop the test, so the caller then receives null.
std::shared_ptr<const Package> load(const std::string& text) {
  auto r = parse(text);
  EXPECT_TRUE(r.package) << r.error;
  return r.package;
}

TEST(Builder, MakesTheTreeWithNamesPlacesAndStates) {
  auto p = load(R"({"kxui":1,"library":{"Tag":{"type":"sprite","x":1,"children":[{"type":"text","name":"txt"}]}},
    "root":{"children":[
      {"type":"symbol","symbol":"Tag","name":"a","x":10,"scale":2},
      {"type":"symbol","symbol":"Tag","name":"b"},
      {"type":"button","name":"btn","up":{"type":"sprite"},"over":{"type":"sprite"}},
      {"type":"clip","name":"mc","frames":[{"label":"off"},{"label":"on","children":[{"type":"shape"}]}]},
      {"type":"clip","name":"loop","playing":true,"frames":[{},{}]},
      {"type":"text","name":"t","text":"<b>x</b>","html":true,"input":true,"font":{"family":"serif","size":30}},
      {"type":"bitmap","name":"pic","src":"res/img/head/1.jpg","visible":false}]}})");
  std::vector<std::string> asked;
  BuildOptions o;
  // The builder hands the bitmap and its src to this callback; here it only notes the request, so
  // the picture need not exist.
  o.loadBitmap = [&](const std::shared_ptr<Bitmap>&, const std::string& src) { asked.push_back(src); };
  auto root = std::dynamic_pointer_cast<Sprite>(build(*p, o));
  ASSERT_TRUE(root);
  auto a = root->getChildByName("a");
  // 1 + 10 = 11: the placement's scale of 2 does not multiply the symbol's own offset, which would
  // give 12.
  EXPECT_EQ(a->x(), 11);  // the symbol's own offset plus the placement
  EXPECT_EQ(a->scaleX(), 2);
  EXPECT_NE(std::static_pointer_cast<Sprite>(a)->getChildByName("txt"),
            std::static_pointer_cast<Sprite>(root->getChildByName("b"))->getChildByName("txt"));  // fresh copies
  auto btn = std::dynamic_pointer_cast<SimpleButton>(root->getChildByName("btn"));
  ASSERT_TRUE(btn);
  EXPECT_NE(btn->downState(), nullptr);  // falls back to over
  // The fallback makes a second object from the over description instead of sharing the one
  // already used for over.
  EXPECT_NE(btn->downState(), btn->overState());
  auto mc = std::dynamic_pointer_cast<MovieClip>(root->getChildByName("mc"));
  ASSERT_TRUE(mc);
  EXPECT_EQ(mc->totalFrames(), 2);
  // Frames count from 1, so the label "on", second in the list, is frame 2. A clip without
  // "playing" starts stopped on frame 1.
  EXPECT_EQ(mc->currentFrame(), 1);
  EXPECT_FALSE(mc->isPlaying());
  mc->gotoAndStop("on");
  EXPECT_EQ(mc->currentFrame(), 2);
  EXPECT_TRUE(std::static_pointer_cast<MovieClip>(root->getChildByName("loop"))->isPlaying());
  auto t = std::dynamic_pointer_cast<TextField>(root->getChildByName("t"));
  ASSERT_TRUE(t);
  EXPECT_TRUE(t->isHtml());
  EXPECT_EQ(t->type(), TextFieldType::Input);
  // The generic family "serif" is turned into the name of a concrete font.
  EXPECT_EQ(t->defaultTextFormat().font, "Noto Serif CJK SC");
  EXPECT_FALSE(root->getChildByName("pic")->visible());
  // A hidden bitmap is requested too, and just once.
  EXPECT_EQ(asked, std::vector<std::string>{"res/img/head/1.jpg"});
  EXPECT_TRUE(create(*p, "Tag"));
  EXPECT_FALSE(create(*p, "UI_None"));
}

TEST(Builder, SymbolFanOutIsRefused) {
  // Each level uses the one below ten times: 10^7 objects if built.
  std::string lib = R"({"L0":{"type":"shape"})";
  // Li expands to 10^i shapes, though the text grows by only ten references a level.
  for (int i = 1; i <= 7; ++i) {
    lib += ",\"L" + std::to_string(i) + "\":{\"children\":[";
    for (int k = 0; k < 10; ++k)
      lib += std::string(k ? "," : "") + "{\"type\":\"symbol\",\"symbol\":\"L" + std::to_string(i - 1) + "\"}";
    lib += "]}";
  }
  lib += "}";
  auto p = load(R"({"kxui":1,"library":)" + lib + R"(,"root":{"type":"symbol","symbol":"L7"}})");
  ASSERT_TRUE(p);  // parsing walks each symbol once
  EXPECT_EQ(build(*p), nullptr);
  // L3 comes to 10^3 shapes and is accepted from the same package, so the refusal depends on what
  // is being built, not on what the library contains.
  EXPECT_TRUE(create(*p, "L3"));
}

TEST(Builder, ShippedArtBuilds) {
  for (const char* path : {"/data/res/lang/cn/main.ui", "/tests/unit/runtime/uipkg/art_sheet.ui"}) {
    // A file that cannot be opened leaves the text empty, which fails to parse, so a missing file
    // fails the test.
    std::ifstream f(std::string(KX_SOURCE_DIR) + path);
    std::stringstream ss;
    ss << f.rdbuf();
    auto p = load(ss.str());
    ASSERT_TRUE(p) << path;
    EXPECT_TRUE(build(*p)) << path;
    // Each symbol is also made on its own, because build() reaches only those the root uses,
    // directly or through others.
    for (const auto& [name, symbol] : p->library) EXPECT_TRUE(create(*p, name)) << name;
  }
}

}  // namespace
}  // namespace rt::uipkg

namespace rt::uipkg {
namespace {

// Binding walks only the root's own children: the title a shared window draws must be one.
TEST(Builder, PartsDrawnBySharedArtAreTheRootsChildren) {
  std::ifstream f(std::string(KX_SOURCE_DIR) + "/data/res/lang/cn/system_tip.ui");
  std::stringstream ss;
  ss << f.rdbuf();
  auto p = load(ss.str());
  ASSERT_TRUE(p);
  auto root = std::dynamic_pointer_cast<DisplayObjectContainer>(build(*p));
  ASSERT_TRUE(root);
  // EXPECT inside the loop lets one run report every missing name.
  for (const char* name : {"labTip", "txtContent", "btnOK", "btnClose", "btnClose3"})
    EXPECT_TRUE(root->getChildByName(name)) << name;

  // Laid in where the source placed the page box.
  std::ifstream sheet(std::string(KX_SOURCE_DIR) + "/tests/unit/runtime/uipkg/art_sheet.ui");
  std::stringstream st;
  st << sheet.rdbuf();
  auto s = std::dynamic_pointer_cast<DisplayObjectContainer>(build(*load(st.str())));
  ASSERT_TRUE(s && s->getChildByName("txtPage"));
  EXPECT_EQ(s->getChildByName("txtPage")->x(), 798);
  EXPECT_EQ(s->getChildByName("txtPage")->y(), 213 + 6);
}

}  // namespace
}  // namespace rt::uipkg
