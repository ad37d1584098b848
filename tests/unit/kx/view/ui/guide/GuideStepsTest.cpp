/*
 * Checks the tutorial's step tables against a written-out copy of the instruction texts and
 * against the language file, then checks how GuidelVO turns a step's text argument into the
 * message shown. The step lists are fetched by quest number and searched for broken links: a key
 * without a text, a step without a successor, a process step without a wait. The last test puts
 * its own Lang into the shared AppUtil::lang and has to put the old one back.
 */
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <string>

#include "kx/util/AppUtil.h"
#include "kx/util/Lang.h"
#include "kx/view/ui/guide/GuideSteps.h"
#include "kx/view/ui/guide/GuidelVO.h"
#include "support/SourceTree.h"

namespace {

// Every instruction the steps show, by key, as the players read them.
const std::map<std::string, std::string>& instructions() {
  // The texts are written out here instead of being read from guide.txt, so an edit in one place
  // alone fails the test. The three guideend keys belong to the closing dialog.
  static const std::map<std::string, std::string> texts = {
      {"guide_1_1", "点击接受按钮"},
      {"guide_1_2", "点击进入搜索界面"},
      {"guide_1_3", "点击选择搜索类型"},
      {"guide_1_4", "点击更换搜索地点"},
      {"guide_1_5", "点击选择搜索地点"},
      {"guide_1_6", "点击开始搜索"},
      {"guide_2_1", "点击招聘按钮"},
      {"guide_2_2", "选择艺人分类"},
      {"guide_2_3", "选择您要招募的艺人，点击招募"},
      {"guide_3_1", "选择导演分类"},
      {"guide_3_2", "选择您要招募的导演，点击招募"},
      {"guide_3_3", "选择艺人编剧"},
      {"guide_3_4", "选择您要招募的编剧，点击招募"},
      {"guide_4_1", "点击进入编写剧本"},
      {"guide_4_2", "选择剧本类型"},
      {"guide_4_3", "进入下一步"},
      {"guide_4_4", "选择剧本题材"},
      {"guide_4_5", "进入下一步"},
      {"guide_4_6", "点击开始编写剧本"},
      {"guide_4_7", "请点击该进程，来加速该进程"},
      {"guide_4_8", "点击马上开始拍摄电影"},
      {"guide_4_9", "点击选择刚编写好的剧本"},
      {"guide_4_10", "点击开始拍摄"},
      {"guide_4_11", "请点击该进程，来加速该进程"},
      {"guide_4_12", "点击发行拍摄完成的影片"},
      {"guide_4_13", "点击确定加速"},
      {"guide_5_1", "点击进入已发行作品管理"},
      {"guide_5_2", "点击选择刻录数量"},
      {"guide_5_3", "点击开始刻录"},
      {"guide_6_1", "点击打开城市选择"},
      {"guide_6_2", "点击进入新界岛城市"},
      {"guide_6_3", "点击打开街道选择"},
      {"guide_6_4", "点击进入铜锣湾街道"},
      {"guide_6_5", "点击进入商场"},
      {"guide_6_6", "点击进入产品投放"},
      {"guide_6_7", "点击贩卖"},
      {"guide_6_8", "点击贩卖数量"},
      {"guide_6_9", "确定贩卖"},
      {"guide_7_1", "进入打工界面"},
      {"guide_7_2", "点击选择话剧龙套打工"},
      {"guide_7_3", "点击设置打工次数"},
      {"guide_7_4", "点击确定开始打工"},
      {"guide_8_1", "点击发行拍摄完成的影片"},
      {"guide_8_2", "点击选择刻录数量"},
      {"guide_8_3", "点击高品质"},
      {"guide_8_4", "点击数量"},
      {"guide_8_5", "点击开始刻录"},
      {"guide_8_6", "点击关闭"},
      {"guide_8_7", "请点击该进程，来加速该进程"},
      {"guide_8_8", "点击城市按钮"},
      {"guide_8_9", "进入九龙"},
      {"guide_8_10", "点击打开街道选择"},
      {"guide_8_11", "点击进入街道"},
      {"guide_8_12", "点击进入电影院"},
      {"guide_8_13", "点击进行预约"},
      {"guide_8_14", "点击进行影片投放"},
      {"guide_8_15", "投放成功，点击关闭。"},
      {"guideendTip", "亲，你已经脱离新手的幼稚，新手指引已经完毕！！"},
      {"guideendbtn1", "知道了"},
      {"guideendbtn2", "关闭"},
  };
  return texts;
}

TEST(GuideSteps, TheLanguageFileHoldsEveryInstructionAndEveryStepKeyIsOne) {
  Lang lang;
  lang.add("guide", kxtest::sourceFile("data/res/lang/cn/guide.txt"));
  for (const auto& [key, text] : instructions()) EXPECT_EQ(lang.get("@guide." + key), text) << key;
  // Checks one direction only: a step may not use an unknown key, but a key that no step uses goes
  // unnoticed.
  for (int quest : GuideSteps::quests())
    for (const GuideStep& s : GuideSteps::of(quest)) EXPECT_TRUE(instructions().count(s.key)) << quest << " " << s.key;
}

TEST(GuideSteps, NineListsOfSixtyNineStepsFromTheAcceptButtonToALastStepWithoutNext) {
  const std::map<int, std::size_t> lengths = {{120100, 6}, {120101, 4},  {120102, 4}, {120103, 4}, {120104, 15},
                                              {120105, 4}, {120106, 10}, {120108, 5}, {120109, 17}};
  std::size_t total = 0;
  for (int quest : GuideSteps::quests()) {
    SCOPED_TRACE(quest);
    auto steps = GuideSteps::of(quest);
    // A wrong length stops the test here, before steps[0] and back() are used on a list that might
    // be empty. A quest number missing from the table makes at() throw.
    ASSERT_EQ(steps.size(), lengths.at(quest));
    total += steps.size();
    // Targets and keys are C strings, so EXPECT_STREQ compares their characters where EXPECT_EQ
    // would compare addresses.
    EXPECT_STREQ(steps[0].target, "btnOK");
    EXPECT_STREQ(steps[0].key, "guide_1_1");
    EXPECT_EQ(steps[0].side, GuidelVO::L);
    EXPECT_STREQ(steps[0].next, GuideSteps::ICON_BAR);
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) EXPECT_NE(steps[i].next, nullptr) << "step " << i + 1;
    EXPECT_EQ(steps.back().next, nullptr);
    // A step that starts a process waits for the countdown panel before pointing at its row.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
      // Checked both ways: a step waits exactly when the next one points at "dragPage".
      const bool waits = steps[i].waits != nullptr;
      EXPECT_EQ(waits, std::string(steps[i + 1].target) == "dragPage") << "step " << i + 1;
    }
  }
  // The sum also catches a quest dropped from quests(), which the loop would simply not visit.
  EXPECT_EQ(total, 69u);
  EXPECT_TRUE(GuideSteps::of(120107).empty());
  EXPECT_TRUE(GuideSteps::of(0).empty());
  EXPECT_EQ(GuideSteps::of(120109).back().end, GuideStep::Action::GuideEnd);
}

TEST(GuidelVO, KeysAreLookedUpAndChineseTextsKeptAsTheyAre) {
  auto lang = std::make_unique<Lang>();
  lang->add("guide", "guide_1_1=点击接受按钮\nz=末\n");
  // Only EXPECT checks stand between the two swaps, so a failed one still reaches the second swap
  // and later tests get the old language object.
  std::swap(lang, AppUtil::lang);
  EXPECT_EQ(GuidelVO::create("btnOK", "guide_1_1", GuidelVO::L).msg, "点击接受按钮");
  EXPECT_EQ(GuidelVO::create("btnOK", "z", GuidelVO::L).msg, "末") << "\"z\" is the last key character";
  // '{' follows 'z' directly in ASCII, and the UTF-8 bytes of Chinese text lie higher still, so
  // both count as texts.
  EXPECT_EQ(GuidelVO::create("btnOK", "点击这里", GuidelVO::R).msg, "点击这里");
  EXPECT_EQ(GuidelVO::create("btnOK", "{x", GuidelVO::R).msg, "{x") << "past \"z\": a text";
  std::swap(lang, AppUtil::lang);
}

}  // namespace
