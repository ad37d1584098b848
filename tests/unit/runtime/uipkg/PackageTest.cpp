/*
 * Checks that parse() turns package text into either a Package or an error message that names the
 * place. pkg() wraps a root node, and a library if given, in a valid envelope, so a case spells
 * out only the part under test. One test reads a rich package back field by field, another pairs
 * broken inputs with a fragment of the expected message, and the rest cover extreme nesting and
 * the packages on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/uipkg/Package.h"

namespace rt::uipkg {
namespace {

// Both arguments are pasted in as they are, so they must be JSON themselves; the default library
// is an empty object.
std::string pkg(const std::string& root, const std::string& library = "{}") {
  return R"({"kxui":1,"stage":{"width":640,"height":400},"library":)" + library + R"(,"root":)" + root + "}";
}

TEST(Package, ReadsEveryNodeKind) {
  auto r = parse(pkg(R"({"children":[
    {"type":"shape","name":"bg","x":4,"y":5,"draw":[
      {"rect":[0,0,10,20],"radius":3,"fill":"#ff000080","stroke":{"color":"#00ff00","width":2}},
      {"circle":[1,2,3],"fill":{"linear":[0,0,0,10],"stops":[[0,"#000000"],[1,"#ffffff"]]}},
      {"poly":[0,0,1,0,1,1],"fill":{"radial":[1,1,5],"stops":[[0,"#000000"],[1,"#ffffff"]]}},
      {"line":[0,0,5,5]}]},
    {"type":"text","name":"labTitle","width":200,"height":40,"text":"hi","input":true,"maxChars":8,
     "restrict":"0-9","font":{"family":"serif","size":28,"color":"#ffe7a0","bold":true,"align":"center"}},
    {"type":"clip","name":"mc","frames":[{"label":"off"},{"label":"on","children":[{"type":"sprite"}]}]},
    {"type":"button","name":"btnOK","up":{"type":"sprite"},"down":{"type":"sprite"}},
    {"type":"bitmap","name":"pic","src":"res/img/head/1.jpg"},
    {"type":"symbol","name":"b","symbol":"Badge","scale":2,"filters":[{"glow":{"color":"#ffff00","blur":6}}]}
  ]})",
                     R"({"Badge":{"type":"shape"}})"));
  ASSERT_TRUE(r.package) << r.error;
  const Package& p = *r.package;
  EXPECT_EQ(p.stageWidth, 640);
  EXPECT_EQ(p.stageHeight, 400);
  // The size is asserted first because the checks below index the children directly, in the order
  // they were written.
  ASSERT_EQ(p.root.children.size(), 6u);
  const Node& shape = p.root.children[0];
  EXPECT_EQ(shape.name, "bg");
  ASSERT_EQ(shape.draw.size(), 4u);
  // The last two of eight hex digits are alpha: 0x80 is 128, so 128 / 255, about 0.502.
  EXPECT_EQ(shape.draw[0].fill.color, (Color{0xFF0000, 128.0 / 255}));
  EXPECT_EQ(shape.draw[0].stroke.width, 2);
  EXPECT_EQ(shape.draw[1].fill.kind, Paint::Kind::Linear);
  EXPECT_EQ(shape.draw[2].fill.kind, Paint::Kind::Radial);
  const Node& txt = p.root.children[1];
  EXPECT_TRUE(txt.input);
  EXPECT_TRUE(txt.selectable);  // input fields are selectable unless told otherwise
  EXPECT_EQ(txt.format.align, Align::Center);
  EXPECT_EQ(txt.maxChars, 8);
  EXPECT_EQ(p.root.children[2].frames.size(), 2u);
  EXPECT_EQ(p.root.children[2].frames[1].label, "on");
  // Only "up" is required of a button; a state left out stays empty in the parsed node.
  EXPECT_TRUE(p.root.children[3].over.empty());
  // Scale and filters belong to the node that refers to Badge; Badge itself is found in the
  // library.
  EXPECT_EQ(p.root.children[5].scaleX, 2);
  EXPECT_EQ(p.root.children[5].filters.size(), 1u);
  EXPECT_NE(p.find("Badge"), nullptr);
}

TEST(Package, RejectsBrokenFilesNamingThePlace) {
  // The text is a std::string because pkg() returns a temporary, which a pointer would outlive.
  // Places are written as a path from the root, such as root.draw[0].fill, with a node's name in
  // brackets if it has one, as in root(btnOK). Both symbol loops sit beside an empty root, so
  // library symbols are checked even when nothing uses them. The last two rows fail differently:
  // 1e300 fits a double but is out of range, while 1e400 does not fit one at all.
  struct Case {
    const char* what;
    std::string text;
    const char* error;  // part of the message
  } cases[] = {
      {"not json", "{", "not valid JSON"},
      {"no version", R"({"root":{}})", "kxui"},
      {"other version", R"({"kxui":2})", "kxui"},
      {"unknown key", pkg(R"({"chidren":[]})"), "unknown key \"chidren\""},
      {"unknown type", pkg(R"({"children":[{"type":"movie"}]})"), "root.children[0]: unknown node type"},
      {"bad colour", pkg(R"({"type":"shape","draw":[{"rect":[0,0,1,1],"fill":"red"}]})"), "root.draw[0].fill"},
      {"short rect", pkg(R"({"type":"shape","draw":[{"rect":[0,0,1]}]})"), "wrong number"},
      {"two shapes", pkg(R"({"type":"shape","draw":[{"rect":[0,0,1,1],"circle":[0,0,1]}]})"), "exactly one"},
      {"filled line", pkg(R"({"type":"shape","draw":[{"line":[0,0,1,1],"fill":"#000000"}]})"), "no fill"},
      {"one stop",
       pkg(R"({"type":"shape","draw":[{"rect":[0,0,1,1],"fill":{"linear":[0,0,1,1],"stops":[[0,"#000000"]]}}]})"),
       "stops"},
      {"button without up", pkg(R"({"type":"button","name":"btnOK"})"), "root(btnOK): a button needs"},
      {"text as number", pkg(R"({"x":"3"})"), "root.x: expected a number"},
      {"unknown symbol", pkg(R"({"children":[{"type":"symbol","symbol":"Nope"}]})"), "unknown symbol \"Nope\""},
      {"self symbol", pkg("{}", R"({"A":{"children":[{"type":"symbol","symbol":"A"}]}})"), "contains itself"},
      {"symbol loop", pkg("{}", R"({"A":{"type":"symbol","symbol":"B"},"B":{"type":"symbol","symbol":"A"}})"),
       "contains itself"},
      {"bad matrix", pkg(R"({"filters":[{"matrix":[1,0,0]}]})"), "20 numbers"},
      {"huge size", pkg(R"({"children":[{"type":"text","width":1e300}]})"), "out of range"},
      {"overflowing number", pkg(R"({"x":1e400})"), "number overflow"},
  };
  for (const auto& c : cases) {
    auto r = parse(c.text);
    // A refused text must give no package at all, not a partial one.
    EXPECT_FALSE(r.package) << c.what;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.what << ": " << r.error;
  }
}

TEST(Package, DeepNestingIsRefusedNotOverflowed) {
  std::string deep;
  // Each step opens an object and an array, so the text nests 10,000 levels deep. It is otherwise
  // well formed, which leaves depth as the only ground for refusal.
  for (int i = 0; i < 5000; ++i) deep += R"({"children":[)";
  deep += "{}";
  for (int i = 0; i < 5000; ++i) deep += "]}";
  auto r = parse(pkg(deep));
  EXPECT_FALSE(r.package);
  EXPECT_NE(r.error.find("nested too deeply"), std::string::npos);
}

TEST(Package, EveryShippedPackageParses) {
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(KX_SOURCE_DIR) + "/data/res/lang/cn")) {
    if (entry.path().extension() != kExtension) continue;
    // Counting guards against an empty pass: if no file had the extension, the loop would check
    // nothing and the test would still succeed.
    ++seen;
    std::string name = entry.path().filename().string();
    std::ifstream f(entry.path());
    std::stringstream ss;
    ss << f.rdbuf();
    auto r = parse(ss.str());
    // EXPECT rather than ASSERT, so one broken package does not hide the others.
    EXPECT_TRUE(r.package) << name << ": " << r.error;
  }
  EXPECT_GT(seen, 0);
}

}  // namespace
}  // namespace rt::uipkg
