// The newspaper, a news in detail and the help with their real packages: what a news without
// its table row, a title that reads like markup and an effect's placeholders show, and the help
// pages in id order whatever the table's order.

#include <gtest/gtest.h>

#include "kx/util/DBUtil.h"
#include "kx/view/ui/explain/UIExplainMain.h"
#include "kx/view/ui/news/UINewsItem.h"
#include "kx/view/ui/news/UINewsMain.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/TextField.h"
#include "support/NewPlayer.h"
#include "support/ScreenFixture.h"
#include "support/Values.h"

namespace {

using namespace kxtest;

// What a button shows: the text field of its up state.
std::string shownOn(const UIButton& b) {
  auto up = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(b.simpleButton()->upState());
  auto field = up ? up->findDescendant<rt::TextField>() : nullptr;
  return field ? field->text() : "(no text field)";
}

class News : public ScreenTest {
 protected:
  News() {
    std::map<std::string, rt::Value, std::less<>> t;
    rt::Value news = rt::Value::object();
    news.set("1", obj({{"news_id", 1},
                       {"title", "<b>文艺片</b>热潮"},
                       {"description", "戏院大排长龙"},
                       {"time", 0},
                       {"effect", 4},
                       {"effect_range", 0},
                       {"effcet_description", "{0}票房升，{0}光碟也升"}}));
    t["news"] = news;
    rt::Value types = rt::Value::object();
    types.set("1", obj({{"film_type", 1}, {"type_name", "文艺片"}}));
    t["film_type"] = types;
    rt::Value examples = rt::Value::object();
    for (int id : {3, 1, 2})
      examples.set(std::to_string(id),
                   obj({{"examples_id", id}, {"title", "第" + std::to_string(id) + "页"}, {"content", "说明"}}));
    t["examples"] = examples;
    AppUtil::db = DBUtil::fromRaw(std::move(t));
    newPlayer("阿明", 1, 1);
  }
  std::shared_ptr<NewsVO> addNews(int id, int param = 1) {
    auto n = std::make_shared<NewsVO>();
    n->news_sn = static_cast<int>(user()->newsList.size()) + 1;
    n->news_id = id;
    n->param = param;
    user()->newsList.push_back(n);
    return n;
  }
};

TEST_F(News, ANewsWithoutItsRowShowsEmptyTextsAndATitleIsNeverMarkup) {
  addNews(77);
  addNews(1);
  auto paper = open<UINewsMain>();
  EXPECT_EQ(paper->btnFrist->text(), "");
  EXPECT_EQ(paper->txtContent->text(), "");
  ASSERT_TRUE(paper->itemsButton[0]->visible());
  EXPECT_EQ(shownOn(*paper->itemsButton[0]), "<b>文艺片</b>热潮");
  EXPECT_FALSE(paper->itemsButton[1]->visible());

  // The headline goes as a link, its title escaped inside it.
  user()->newsList.erase(user()->newsList.begin());
  paper->update();
  EXPECT_EQ(paper->btnFrist->text(), "<html><u><a>&lt;b&gt;文艺片&lt;/b&gt;热潮</a></u></html>");
  EXPECT_EQ(shownOn(*paper->btnFrist), "<b>文艺片</b>热潮");

  auto detail = open<UINewsItem>(rt::Any(addNews(77)));
  EXPECT_EQ(detail->txtName->text(), "");
  EXPECT_EQ(detail->itemsType[2]->text(), "");
  detail->setData(rt::Any(user()->newsList.front()));
  EXPECT_EQ(detail->txtName->text(), "<b>文艺片</b>热潮");
  EXPECT_EQ(detail->itemsType[2]->text(), "效果：文艺片票房升，文艺片光碟也升");
  detail->setData({});
  EXPECT_EQ(detail->txtContent->text(), "");
}

TEST_F(News, EveryPlaceholderOfAnEffectIsFilledOnce) {
  EXPECT_EQ(UINewsItem::effectText("{0}和{0}", "九龙"), "九龙和九龙");
  EXPECT_EQ(UINewsItem::effectText("人口大增", "九龙"), "人口大增");
  EXPECT_EQ(UINewsItem::effectText("{0}升", "{0}"), "{0}升");  // a name holding the mark is not filled again
  EXPECT_EQ(UINewsItem::effectText("{0}升", ""), "升");
}

TEST_F(News, HelpPagesGoInIdOrder) {
  auto help = open<UIExplainMain>();
  help->update();
  ASSERT_GE(help->itemsLine.size(), 3u);
  EXPECT_EQ(help->itemsLine[0]->txtTitle->text(), "第1页");
  EXPECT_EQ(help->itemsLine[1]->txtTitle->text(), "第2页");
  EXPECT_EQ(help->itemsLine[2]->txtTitle->text(), "第3页");
}

}  // namespace
