/*
 * Shows one news item, taking its id and parameter from the NewsVO and its texts from the NewsDB
 * row with that id. A value set before the picture is loaded is only stored and gets shown by
 * loadRhand; later ones are shown at once.
 */
#include "kx/view/ui/news/UINewsItem.h"

#include <iterator>

#include "kx/proxy/util/NewsUtil.h"
#include "kx/proxy/util/TableRows.h"
#include "kx/util/AppUtil.h"
#include "kx/util/DBUtil.h"
#include "kx/util/Lang.h"

UINewsItem::UINewsItem() : UIBase(FILE_NAME, NAME) {}

const BindTable& UINewsItem::bindTable() const {
  static const BindTable table =
      Binds<UINewsItem>(UIBase::baseTable()).KX_BIND(txtName).KX_BIND(txtContent).KX_BIND(itemsType);
  return table;
}

std::string UINewsItem::effectText(std::string description, const std::string& param) {
  static const std::string mark = "{0}";
  // The search resumes behind the inserted text, so a param that itself contains "{0}" is not
  // filled again and cannot loop for ever.
  for (std::size_t at = description.find(mark); at != std::string::npos; at = description.find(mark, at + param.size()))
    description.replace(at, mark.size(), param);
  return description;
}

void UINewsItem::setData(rt::Any value) {
  UIBase::setData(std::move(value));
  if (loaded()) showNews();
}

void UINewsItem::loadRhand() {
  UIBase::loadRhand();
  showNews();
}

void UINewsItem::showNews() {
  auto news = data().get<NewsVO>();
  const NewsDB* row =
      news && AppUtil::db ? tablerows::findKeyed(AppUtil::db->news(), &NewsDB::news_id, news->news_id) : nullptr;
  // Clearing first leaves no old text in lines that the loop below does not reach.
  for (const auto& line : itemsType) line->setText("");
  if (!row) {
    txtName->setText("");
    txtContent->setText("");
    return;
  }
  txtName->setText(Lang::plain(row->title));
  txtContent->setText(Lang::plain(row->description));
  const std::string when = row->time > 0 ? NewsUtil::getStartTime(row->time) : NewsUtil::getTime();
  const std::string reach = getLang(row->effect_range == 0 ? "type_0" : "type_1");
  const std::string effect = effectText(row->effcet_description, NewsUtil::param(row->effect, news->param));
  const std::string lines[] = {when, reach, effect};
  // Stops at the shorter of the two; language keys count from 1, so index 0 reads "itemsType1".
  for (std::size_t i = 0; i < itemsType.size() && i < std::size(lines); ++i)
    itemsType[i]->setText(getLang("itemsType" + std::to_string(i + 1), {rt::Value(Lang::plain(lines[i]))}));
}
