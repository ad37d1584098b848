/*
 * Checks the VOUtil helpers for text formatting, resource paths, progress frames, dates, record
 * copying and list filtering, plus the ones that change a clip or a button. Most tests run a table
 * of inputs and expected results through one helper and print the input when a row fails. RowVO is
 * the typed record and row() builds its dynamic twin, so conversion and removal can be tried on
 * both forms. Tests that need the game's texts derive from WithCommonTexts. The date test changes
 * the shared AppUtil::severTime and puts a fresh clock back at its end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>

#include "kx/proxy/type/Config.h"
#include "kx/util/VOUtil.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "support/CommonTexts.h"

namespace {

// One integer, one string and one double field, so that copying meets a different conversion in
// each. The field table ties a key to its member and is what lets a record be addressed by field
// name.
struct RowVO {
  std::int32_t actor_sn = 0;
  std::string name;
  double pay = 0;
  static const rt::FieldTable<RowVO>& fields() {
    static const rt::FieldTable<RowVO> t{{"actor_sn", &RowVO::actor_sn}, {"name", &RowVO::name}, {"pay", &RowVO::pay}};
    return t;
  }
};

// Has no field table: getRoleName works from the plain members of whatever player type it is
// given.
struct Player {
  std::string player_name;
  std::int32_t sex = 0;
};

// Takes dynamic values rather than typed ones, so a test can put a number where the name belongs
// or a string where the number belongs.
rt::Value row(const rt::Value& sn, const rt::Value& name) {
  rt::Value o = rt::Value::object();
  o.set("actor_sn", sn);
  o.set("name", name);
  return o;
}

// Undefined and null arguments become empty text, while a placeholder without an argument stays as
// written. For "{0}-{1}" with "{1}" and "b", position 0 gives "{1}-{1}" and position 1 then turns
// both into "b-b". An argument "{0}" put in at position 0 is not expanded again.
TEST(VOUtilFormat, FillsPlaceholdersPositionByPosition) {
  struct Case {
    std::string text;
    std::vector<rt::Value> args;
    std::string result;
  } cases[] = {
      {"{0}/{1}", {3, 10}, "3/10"},
      {"{0}{0}", {"a"}, "aa"},
      {"[{0}]", {rt::Value()}, "[]"},
      {"[{0}]", {rt::Value::null()}, "[]"},
      {"{0} {1} {2}", {"a"}, "a {1} {2}"},
      {"{0}", {}, "{0}"},
      {"{1}{0}", {"x", "y"}, "yx"},
      {"{0}", {1.5}, "1.5"},
      {"no placeholders", {"a"}, "no placeholders"},
      // Each position works on the text so far, as the game's texts expect.
      {"{0}-{1}", {"{1}", "b"}, "b-b"},
      {"{0}", {"{0}"}, "{0}"},
  };
  for (const auto& c : cases) EXPECT_EQ(VOUtil::format(c.text, c.args), c.result) << c.text;
}

TEST(VOUtilPaths, NamesAndPatterns) {
  // The name runs from the last separator, which may be a slash, a back-slash or a bar, to the
  // last dot after it. So "a|b.c.txt" gives "b.c", and the dot in "dir.v1/name" cuts nothing.
  // Without a separator the text comes back whole, extension included.
  struct Case {
    std::string path;
    std::string name;
  } names[] = {
      {"data/res/lang/cn/ui.txt", "ui"},
      {"res\\lang\\goods_list.txt", "goods_list"},
      {"a|b.c.txt", "b.c"},
      {"dir/noext", "noext"},
      {"ui.txt", "ui.txt"},
      {"dir.v1/name", "name"},
  };
  for (const auto& c : names) EXPECT_EQ(VOUtil::getLangName(c.path), c.name) << c.path;

  EXPECT_EQ(VOUtil::getLangPath("goods_list"), "res/lang/cn/goods_list.txt");
  EXPECT_EQ(VOUtil::getUILangPath("ui"), "res/lang/cn/ui.txt");
  EXPECT_EQ(VOUtil::getUIPath("system_tip"), "res/lang/cn/system_tip" + std::string(VOUtil::UI_EXT));
  EXPECT_EQ(VOUtil::getDBPath(), "xml/db.zip");

  // The file name puts sex before origin, the reverse of the arguments: origin 3 and sex 2 give
  // role_2_3. A zero in either place means no picture and an empty path.
  struct Head {
    int origin, sex;
    std::string path;
  } heads[] = {
      {0, 1, ""}, {3, 0, ""}, {0, 0, ""}, {3, 2, "res/img/head/role_2_3.png"}, {12, 1, "res/img/head/role_1_12.png"},
  };
  for (const auto& h : heads) EXPECT_EQ(VOUtil::getRoleHeadPath(h.origin, h.sex), h.path) << h.origin << "," << h.sex;
}

class VOUtilTexts : public kxtest::WithCommonTexts {};

TEST_F(VOUtilTexts, CommonTextHelpers) {
  EXPECT_EQ(VOUtil::getRoleSex(1), "男");
  EXPECT_EQ(VOUtil::getRoleSex(2), "女");
  // A sex without a text of its own yields the unresolved reference, not an empty string.
  EXPECT_EQ(VOUtil::getRoleSex(3), "@ui.sex_3");
  EXPECT_EQ(VOUtil::getChat(), "请输入");
  EXPECT_EQ(VOUtil::stringLine({"a", "b", "c"}), "a\nb\nc");
  EXPECT_EQ(VOUtil::stringLine({}), "");
}

TEST_F(VOUtilTexts, RoleNameAddsTheFormOfAddressAndNeverMarkup) {
  Player boy{"阿明", 1}, girl{"阿美", 2}, sly{"<b>@ui.tip_confirm", 1};
  // The result carries marks around the inserted name, so they are stripped before comparing. The
  // form of address follows sex: 1 adds 大哥哥, 2 adds 大姐姐.
  EXPECT_EQ(Lang::stripMarks(VOUtil::getRoleName("&playername&，你好", boy)), "阿明大哥哥，你好");
  EXPECT_EQ(Lang::stripMarks(VOUtil::getRoleName("&playername&&playername&", girl)), "阿美大姐姐阿美大姐姐");
  // A player's name is text typed by a player: escaped inside HTML, plain outside it.
  EXPECT_EQ(VOUtil::getRoleName("<html>&playername&</html>", sly), "<html>&lt;b&gt;@ui.tip_confirm大哥哥</html>");
  // Showing the marked text must leave both the tag and the reference inside the name as typed,
  // and must not switch the field to HTML.
  Lang::Shown s = AppUtil::lang->show(VOUtil::getRoleName("&playername&", sly));
  EXPECT_EQ(s.text, "<b>@ui.tip_confirm大哥哥");
  EXPECT_FALSE(s.html);
}

// The result is wrapped in one html element even when no place is found, and text that already has
// the wrapper does not get a second one. Repeated places are each coloured.
TEST_F(VOUtilTexts, MemTipHighlightsPlaceNames) {
  const std::string y = "<font color='#FFFF00'>";
  struct Case {
    std::string text;
    std::string colour;
    std::string result;
  } cases[] = {
      {"去中环看看", "#FFFF00", "<html>去" + y + "中环</font>看看</html>"},
      {"中环和中环", "#FFFF00", "<html>" + y + "中环</font>和" + y + "中环</font></html>"},
      {"旺角的电影院", "#00FF00",
       "<html><font color='#00FF00'>旺角</font>的<font color='#00FF00'>电影院</font></html>"},
      {"<html>去酒吧</html>", "#FFFF00", "<html>去" + y + "酒吧</font></html>"},
      {"无地名", "#FFFF00", "<html>无地名</html>"},
  };
  for (const auto& c : cases) EXPECT_EQ(VOUtil::getMemTip(c.text, c.colour), c.result) << c.text;
  EXPECT_EQ(VOUtil::getMemTip("中环"), "<html>" + y + "中环</font></html>");
}

// The share of the frames is rounded down and kept within 1 and the frame count: 1 of 2 on three
// frames is 1.5, so frame 1, and 20 of 10 stops at frame 100. A maximum of zero gives frame 1
// instead of a division by zero.
TEST(VOUtilProgress, PlanBarFrame) {
  struct Case {
    int frames;
    double value, maximum;
    int frame;
  } cases[] = {
      {100, 5, 10, 50}, {100, 0, 10, 1},  {100, 10, 10, 100}, {100, 20, 10, 100}, {100, 5, 0, 1},
      {100, 0, 0, 1},   {100, -3, 10, 1}, {3, 1, 2, 1},       {3, 2, 3, 2},       {1, 1, 1, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VOUtil::planBarFrame(c.frames, c.value, c.maximum), c.frame) << c.value << "/" << c.maximum;
}

TEST(VOUtilDates, TomorrowAtTheGivenLocalTime) {
  std::tm tm{};
  tm.tm_year = 2024 - 1900;
  tm.tm_mon = 11;  // 31 December: the next day is in the next year
  tm.tm_mday = 31;
  tm.tm_hour = 15;
  tm.tm_min = 30;
  // A negative value leaves it to mktime to work out whether daylight saving time applies.
  tm.tm_isdst = -1;
  // The odd 250 ms are there for the later check that the result falls on a whole second.
  double ms = static_cast<double>(std::mktime(&tm)) * 1000 + 250;

  std::time_t next = static_cast<std::time_t>(VOUtil::getTomorrow(ms, 5, 6, 7) / 1000);
  std::tm out{};
  localtime_r(&next, &out);
  EXPECT_EQ(out.tm_year, 2025 - 1900);
  EXPECT_EQ(out.tm_mon, 0);
  EXPECT_EQ(out.tm_mday, 1);
  EXPECT_EQ(out.tm_hour, 5);
  EXPECT_EQ(out.tm_min, 6);
  EXPECT_EQ(out.tm_sec, 7);
  EXPECT_EQ(std::fmod(VOUtil::getTomorrow(ms), 1000.0), 0.0);

  AppUtil::severTime.setMs(ms);  // by default, from the server clock
  EXPECT_EQ(VOUtil::getTomorrow(), VOUtil::getTomorrow(ms));

  // A server time past the calendar has no tomorrow, rather than one in 1900.
  for (double far : {1e300, std::numeric_limits<double>::infinity()}) {
    AppUtil::severTime.setMs(far);
    EXPECT_EQ(VOUtil::getTomorrow(), far);
  }
  // The clock is static, so the infinite time set above would otherwise reach later tests.
  AppUtil::severTime = rt::ServerClock();
}

// A key missing from the source leaves the member alone, which is why name stays "kept". Values
// are converted to the member's type: 12.9 is cut to 12 and the string "3.5" becomes 3.5.
TEST(VOUtilRecords, CopyTakesDeclaredKeysOnly) {
  RowVO r;
  r.name = "kept";
  rt::Value src = rt::Value::object();
  src.set("actor_sn", 12.9);
  src.set("pay", "3.5");
  src.set("unknown", 1);
  VOUtil::copy(src, r);
  EXPECT_EQ(r.actor_sn, 12);
  EXPECT_EQ(r.name, "kept");
  EXPECT_DOUBLE_EQ(r.pay, 3.5);

  RowVO fromRecord;
  VOUtil::copy(r, fromRecord);
  EXPECT_EQ(fromRecord.name, "kept");

  rt::Value list = rt::Value::array({row(1, "a"), row(2, 7)});
  std::vector<RowVO> rows = VOUtil::getVOArray<RowVO>(list);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].actor_sn, 2);
  EXPECT_EQ(rows[1].name, "7");

  // An object used as a map also yields one record for each entry; just the count is checked here,
  // not the order.
  rt::Value map = rt::Value::object();
  map.set("10", row(10, "x"));
  map.set("11", row(11, "y"));
  EXPECT_EQ(VOUtil::getVOArray<RowVO>(map).size(), 2u);
  EXPECT_TRUE(VOUtil::getVOArray<RowVO>(rt::Value()).empty());

  rt::Value file = rt::Value::object();
  file.set("NetAddress", "http://127.0.0.1:8080/gateway");
  file.set("serverPort", "8080");
  Config c = Config::prase(file);
  EXPECT_EQ(c.NetAddress, "http://127.0.0.1:8080/gateway");
  EXPECT_EQ(c.serverPort, 8080);
  EXPECT_EQ(Config::prase(rt::Value()).host, "");
}

// The remaining rows keep their order, and a field name the record does not know removes nothing.
TEST(VOUtilLists, RemoveListByProperty) {
  std::vector<RowVO> rows{{1, "a", 0}, {2, "b", 0}, {1, "c", 0}, {3, "d", 0}};
  VOUtil::removeListByProperty(rows, "actor_sn", 1);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].name, "b");
  EXPECT_EQ(rows[1].name, "d");
  VOUtil::removeListByProperty(rows, "no_field", 2);
  EXPECT_EQ(rows.size(), 2u);

  // One element is left because the string "5" matches the number 5, while the null pointer
  // matches nothing.
  auto shared = std::vector<std::shared_ptr<RowVO>>{std::make_shared<RowVO>(RowVO{5, "x", 0}), nullptr};
  VOUtil::removeListByProperty(shared, "actor_sn", "5");
  ASSERT_EQ(shared.size(), 1u);

  // Both the string "2" and the number 2 match. The bare 7 has no such field and stays in the
  // list.
  rt::Value list = rt::Value::array({row(1, "a"), row("2", "b"), row(2, "c"), rt::Value(7)});
  VOUtil::removeListByProperty(list, "actor_sn", 2);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list.at(0).get("name").toString(), "a");
  EXPECT_EQ(list.at(1).toInt(), 7);
}

}  // namespace

namespace {

class VOUtilViews : public kxtest::WithCommonTexts {};

TEST_F(VOUtilViews, RenewPlanBarShowsTheFrameOfTheShare) {
  auto clip = std::make_shared<rt::MovieClip>();
  // With 100 frames the expected frame equals the percentage, so 5 of 10 lands on frame 50.
  for (int i = 0; i < 100; ++i) clip->addFrame({});
  struct Case {
    double value, maximum;
    int frame;
  } cases[] = {{5, 10, 50}, {0, 10, 1}, {5, 0, 1}, {30, 10, 100}};
  for (const auto& c : cases) {
    VOUtil::renewPlanBar(*clip, c.value, c.maximum);
    EXPECT_EQ(clip->currentFrame(), c.frame) << c.value << "/" << c.maximum;
  }
}

// The three states hold their field at different depths: one level down in up, the state object
// itself in over, and two levels down in down. Setting the text has to find it in each.
TEST_F(VOUtilViews, SetTextReachesEveryStateAndKeepsOutsideTextPlain) {
  auto label = [] { return std::make_shared<rt::TextField>(); };
  auto up = std::make_shared<rt::Sprite>();
  auto upField = label();
  up->addChild(upField);
  auto overField = label();
  auto downField = label();
  auto down = std::make_shared<rt::Sprite>();
  auto inner = std::make_shared<rt::Sprite>();
  inner->addChild(downField);
  down->addChild(inner);
  auto button = std::make_shared<rt::SimpleButton>(up, overField, down);

  VOUtil::setText(*button, "@ui.tip_confirm");
  for (auto* f : {upField.get(), overField.get(), downField.get()}) {
    EXPECT_EQ(f->text(), "确定");
    EXPECT_FALSE(f->isHtml());
  }
  VOUtil::setText(*button, "<html><b>OK</b></html>");
  EXPECT_TRUE(upField->isHtml());
  EXPECT_EQ(upField->text(), "OK");
  // The plain mark keeps both the tags and the reference as literal text, and HTML mode from the
  // previous call must be switched off again.
  VOUtil::setText(*button, Lang::plain("<html><b>@ui.tip_confirm</b></html>"));
  EXPECT_FALSE(downField->isHtml());
  EXPECT_EQ(downField->text(), "<html><b>@ui.tip_confirm</b></html>");
}

}  // namespace
