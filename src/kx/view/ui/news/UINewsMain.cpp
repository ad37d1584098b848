/*
 * Fills the newspaper screen from the player model's news list. showNews drops null entries, puts
 * the first one in the headline and body text, and hands the following ones to the row buttons.
 * Titles and descriptions come from the game tables, where rowOf finds them by news_id. Each
 * filled button keeps its record as data, and itemsButtonHandler passes that record to the detail
 * screen.
 */
#include "kx/view/ui/news/UINewsMain.h"

#include <algorithm>

#include "kx/base/KXFacade.h"
#include "kx/base/ui/ScreenClass.h"
#include "kx/proxy/UserProxy.h"
#include "kx/proxy/type/Notis.h"
#include "kx/proxy/util/NewsUtil.h"
#include "kx/proxy/util/TableRows.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/util/Lang.h"
#include "kx/util/VOUtil.h"
#include "kx/view/ui/news/UINewsItem.h"
#include "runtime/mvc/Facade.h"

namespace {

// Null when the tables are not loaded or hold no row of that id; showNews then leaves the text
// blank but still attaches the record.
const NewsDB* rowOf(const NewsVO& news) {
  return AppUtil::db ? tablerows::findKeyed(AppUtil::db->news(), &NewsDB::news_id, news.news_id) : nullptr;
}

}  // namespace

UINewsMain::UINewsMain() : UIBase(FILE_NAME, NAME) {}

const BindTable& UINewsMain::bindTable() const {
  static const BindTable table = Binds<UINewsMain>(UIBase::baseTable())
                                     .KX_BIND(btnFrist)
                                     .KX_BIND(txtContent)
                                     .KX_BIND(itemsButton)
                                     .KX_BIND(txtPress);
  return table;
}

void UINewsMain::loadRhand() {
  UIBase::loadRhand();
  txtPress->setText(getLang("txtPress", {rt::Value(NewsUtil::getStartGameDay())}));
  showNews();
}

void UINewsMain::update() {
  if (loaded()) showNews();
}

void UINewsMain::showNews() {
  auto user = AppUtil::facade ? AppUtil::facade->retrieveProxyAs<UserProxy>(UserProxy::NAME) : nullptr;
  std::vector<std::shared_ptr<NewsVO>> news;
  if (user)
    for (const auto& n : user->newsList)
      if (n) news.push_back(n);

  // Cleared before filling, so with no news nothing of an earlier showing stays and a press finds
  // no record.
  btnFrist->setData({});
  btnFrist->setText("");
  txtContent->setText("");
  if (!news.empty()) {
    const NewsDB* row = rowOf(*news.front());
    btnFrist->setData(rt::Any(news.front()));
    btnFrist->setText(row ? VOUtil::format("<html><u><a>{0}</a></u></html>", {rt::Value(Lang::escapeHtml(row->title))})
                          : std::string());
    txtContent->setText(row ? Lang::plain(row->description) : std::string());
  }

  for (const auto& b : itemsButton) {
    b->setData({});
    b->setVisible(false);
  }
  // The size test keeps the unsigned subtraction from wrapping when there is no news. Ten news and
  // eight buttons give min(9, 7, 8) = 7.
  const std::size_t others = std::min({news.size() > 0 ? news.size() - 1 : 0, OTHER_NEWS, itemsButton.size()});
  for (std::size_t i = 0; i < others; ++i) {
    const auto& item = news[i + 1];
    const NewsDB* row = rowOf(*item);
    itemsButton[i]->setText(row ? Lang::plain(row->title) : std::string());
    itemsButton[i]->setData(rt::Any(item));
    itemsButton[i]->setVisible(true);
  }
}

void UINewsMain::itemsButtonHandler(UIButton& button) {
  auto news = button.data().get<NewsVO>();
  if (!news) return;
  AppUtil::send(Notis::UI_SHOW, ScreenClass::body<UINewsItem>(rt::Any(news)), UINewsItem::NAME);
}
