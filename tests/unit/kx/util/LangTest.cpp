/*
 * Checks the way of a text from language file to control. parse turns a file into a table of keys
 * and values, add installs it under a name, get resolves a reference such as @ui.tip_confirm and
 * fills placeholders, and show decides whether the result is markup. Text marked with Lang::plain
 * must come through all of this literally. Apart from the parse tests, the cases work on the
 * shared AppUtil::lang, which the base fixture has to set up first.
 */
#include <gtest/gtest.h>

#include "kx/util/Lang.h"
#include "support/CommonTexts.h"

namespace {

// The UTF-8 byte order mark. Joining it with + also keeps the next letter out of the last escape:
// \xBF directly followed by b in one literal would be read as one longer number.
const std::string BOM = "\xEF\xBB\xBF";

TEST(LangFormat, ParsesEntriesContinuationsAndSkippedLines) {
  // An entry starts with a key of letters, digits or underscores directly followed by =. Other
  // lines are joined to the entry before them with a line break, except that empty lines and //
  // lines are dropped. So "a=x", "// note", "y" gives a the value x, line break, y.
  struct Case {
    const char* what;
    std::string file;
    std::string key;
    std::string value;  // "<absent>" when the key must not exist
  } cases[] = {
      {"entry on the first line after the mark", BOM + "labTip=提示\nother=x", "labTip", "提示"},
      {"continuation keeps leading spaces; empty line skipped", "a=x\n\n  y\n", "a", "x\n  y"},
      {"CR LF line ends", "a=x\r\n  y\r\nb=z\r\n", "a", "x\n  y"},
      {"value keeps further = signs", "tip=<html><font size='30' color='#FF0000'>a=b</font></html>", "tip",
       "<html><font size='30' color='#FF0000'>a=b</font></html>"},
      {"comment lines do not end an entry", "a=x\n// note\ny", "a", "x\ny"},
      {"a later entry replaces the earlier", "a=x\na=y", "a", "y"},
      {"continuation before the first entry is dropped", "stray\na=x", "a", "x"},
      {"a key with other characters is a continuation", "a=x\nb-c=y", "a", "x\nb-c=y"},
      {"= at the start is a continuation", "a=x\n=y", "a", "x\n=y"},
      {"empty value", "a=\nb=1", "a", ""},
      {"whitespace before = is no entry", "a=x\nb =y", "a", "x\nb =y"},
      {"no mark, plain file", "k_1=v", "k_1", "v"},
      {"the mark counts only at the start", "a=x\n" + BOM + "b=y", "b", "<absent>"},
  };
  for (const auto& c : cases) {
    Lang::Table t = Lang::parse(c.file);
    auto it = t.find(c.key);
    if (c.value == "<absent>") {
      EXPECT_EQ(it, t.end()) << c.what;
    } else {
      // This check is fatal because the next line dereferences the iterator.
      ASSERT_NE(it, t.end()) << c.what;
      EXPECT_EQ(it->second, c.value) << c.what;
    }
  }
}

TEST(LangFormat, BomIsNotPartOfFirstKey) {
  // A mark left in the key would be invisible when printed, yet every lookup of labTip would miss.
  Lang::Table t = Lang::parse(BOM + "labTip=提示");
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t.begin()->first, "labTip");
}

class LangGet : public kxtest::WithCommonTexts {};

TEST_F(LangGet, ResolvesReferencesOrYieldsThemselves) {
  Lang& lang = *AppUtil::lang;
  lang.add("bag", "tip=<html>a=b</html>\nempty=\nhello=你好{0}");
  lang.add("system_tip", BOM + "labTip=提示\n");
  // Whatever cannot be resolved comes back unchanged, so a missing text shows up as its own
  // reference. That covers an unknown table or key, a second dot and also a key whose value is
  // empty, as with @bag.empty.
  struct Case {
    std::string text;
    std::string result;
  } cases[] = {
      {"@ui.tip_confirm", "确定"},
      {"@ui.tip_close", "取消"},
      {"@ui.tip_close3", "关闭"},
      {"@system_tip.labTip", "提示"},
      {"@bag.tip", "<html>a=b</html>"},
      {"@ui.no_such_key", "@ui.no_such_key"},
      {"@nofile.tip", "@nofile.tip"},
      {"@uitip_confirm", "@uitip_confirm"},
      {"@ui.tip.confirm", "@ui.tip.confirm"},
      {"@bag.empty", "@bag.empty"},
      {"@", "@"},
      {"@.", "@."},
      {"plain words", "plain words"},
      {"ui.tip_confirm", "ui.tip_confirm"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(lang.get(c.text), c.result) << c.text;
  // The reference is resolved first and the placeholder in the found text is filled afterwards. As
  // the next check shows, a text that is no reference is formatted too, and numbers are accepted
  // as arguments.
  EXPECT_EQ(lang.get("@bag.hello", {"阿明"}), "你好阿明");
  EXPECT_EQ(lang.get("{0}/{1}", {3, 10}), "3/10");
}

TEST_F(LangGet, AddReplacesTheWholeTable) {
  Lang& lang = *AppUtil::lang;
  lang.add("s", "a=1\nb=2");
  lang.add("s", "a=3");
  EXPECT_EQ(lang.get("@s.a"), "3");
  // The second add dropped key b along with the old table, so its reference no longer resolves.
  EXPECT_EQ(lang.get("@s.b"), "@s.b");
}

// Outside text never acts as a reference or as markup.
TEST_F(LangGet, MarkedOutsideTextStaysLiteral) {
  Lang& lang = *AppUtil::lang;
  lang.add("s", "rich=<html><b>{0}</b></html>\nline=来自{0}的消息");
  // Whether the result is markup depends on the template, not on the arguments. A marked argument
  // is escaped inside an html template, where <i> becomes &lt;i&gt;, and stays as written in a
  // plain one, even if it starts with <html>. A marked template does not have its own {0} filled
  // either.
  struct Case {
    std::string text;
    std::vector<rt::Value> args;
    std::string shown;
    bool html;
  } cases[] = {
      {"@ui.tip_confirm", {}, "确定", false},
      {"<html><b>x</b></html>", {}, "<html><b>x</b></html>", true},
      {Lang::plain("@ui.tip_confirm"), {}, "@ui.tip_confirm", false},
      {Lang::plain("<html><b>x</b></html>"), {}, "<html><b>x</b></html>", false},
      {Lang::plain("{0}"), {"a"}, "{0}", false},
      {"@s.rich", {Lang::plain("<i>&'\"")}, "<html><b>&lt;i&gt;&amp;&#39;&quot;</b></html>", true},
      {"@s.line", {Lang::plain("<html>x</html>")}, "来自<html>x</html>的消息", false},
      {"@s.line", {Lang::plain("@ui.tip_confirm")}, "来自@ui.tip_confirm的消息", false},
      {"{0}", {Lang::plain("@ui.tip_confirm")}, "@ui.tip_confirm", false},
  };
  for (const auto& c : cases) {
    // Code formats first, then hands the result to a control, which shows it.
    Lang::Shown s = lang.show(lang.get(c.text, c.args));
    EXPECT_EQ(s.text, c.shown) << c.text;
    // Checked apart from the text, because the same characters can be meant as markup or as
    // literal text, as the second and fourth cases show.
    EXPECT_EQ(s.html, c.html) << c.text;
  }
}

}  // namespace

namespace {

class CommonTexts : public kxtest::WithCommonTexts {};

TEST_F(CommonTexts, ShippedFilesHoldTheSharedAndTheGuideTexts) {
  AppUtil::lang->add("guide", kxtest::sourceFile("data/res/lang/cn/guide.txt"));
  struct Case {
    const char* ref;
    const char* text;
  } cases[] = {
      {"@ui.tip_confirm", "确定"},
      {"@ui.tip_close", "取消"},
      {"@ui.tip_close3", "关闭"},
      {"@ui.btnClose", "关闭"},
      {"@ui.reviews", "亲，您看你提喜欢我们的游戏，来评价一下吧，给我们无限动力！"},
      {"@ui.net_error", "无法连接服务器，请检查手机网络是否正常！"},
      {"@ui.film_error", "您当前的进程已满，不可以增加新的进程。"},
      {"@ui.btn_page_up", "上一页"},
      {"@ui.btn_page_down", "下一页"},
      {"@ui.please_input", "请输入"},
      {"@ui.boy_replace", "大哥哥"},
      {"@ui.sister_replace", "大姐姐"},
      {"@ui.sex_1", "男"},
      {"@ui.sex_2", "女"},
      {"@ui.mem_key",
       "香港仔,新界,九龙,铜锣湾,跑马地,中环,石澳,荃湾,屯门,西贡,元朗,大埔,油麻地,弥敦道,旺角,尖沙咀,红磡,电影院,"
       "巨星影视公,"
       "人才市场,酒吧"},
      // The tutorial guide: first and last steps, keys shared by several quests, the end dialog.
      {"@guide.guide_1_1", "点击接受按钮"},
      {"@guide.guide_2_3", "选择您要招募的艺人，点击招募"},
      {"@guide.guide_4_13", "点击确定加速"},
      {"@guide.guide_4_1", "点击进入编写剧本"},
      {"@guide.guide_4_10", "点击开始拍摄"},
      {"@guide.guide_7_2", "点击选择话剧龙套打工"},
      {"@guide.guide_8_15", "投放成功，点击关闭。"},
      {"@guide.guideendTip", "亲，你已经脱离新手的幼稚，新手指引已经完毕！！"},
      {"@guide.guideendbtn1", "知道了"},
      {"@guide.guideendbtn2", "关闭"},
  };
  // A missing key comes back as its reference, so a failure here prints the reference in place of
  // the text.
  for (const auto& c : cases) EXPECT_EQ(AppUtil::getLang(c.ref), c.text) << c.ref;
  for (const char* file : {"data/res/lang/cn/ui.txt", "data/res/lang/cn/guide.txt"}) {
    // rfind with position 0 can match only at the very start, which makes this a test that the
    // file begins with the byte order mark.
    EXPECT_EQ(kxtest::sourceFile(file).rfind("\xEF\xBB\xBF", 0), 0u) << file;
  }
}

}  // namespace
