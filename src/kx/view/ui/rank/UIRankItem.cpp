/*
 * A ranking record is turned into column texts by the ranking number stamped on it, and the texts
 * go into the bound fields from left to right. In each layout the company comes first and the rank
 * last.
 */
#include "kx/view/ui/rank/UIRankItem.h"

#include "kx/proxy/vo/RankDB.h"
#include "kx/util/Lang.h"
#include "runtime/kit/Format.h"

const BindTable& UIRankItem::bindTable() const {
  static const BindTable table = Binds<UIRankItem>().KX_BIND(itemsType);
  return table;
}

std::vector<std::string> UIRankItem::columns(const RankDB& row, const std::string& notOn) {
  const std::string rank = row.rank > 0 ? std::to_string(row.rank) : notOn;
  const std::string company = Lang::plain(row.company_name);
  switch (row.selectedType) {
    case 1:
      return {company, rt::groupDigits(row.money), rank};
    case 2:
      return {company, rt::groupDigits(row.prestige), rank};
    case 3:
      return {company, Lang::plain(row.film_name), rt::groupDigits(row.film_score), rank};
    case 4:
      return {company, Lang::plain(row.actor_name), rt::groupDigits(row.score), rank};
    default:
      // An unknown ranking gives no texts, so setData() shows a visible line with blank fields.
      return {};
  }
}

void UIRankItem::setData(rt::Any value) {
  UIBaseControl::setData(value);
  auto row = data().get<RankDB>();
  setVisible(row != nullptr);
  if (!row) return;
  const std::vector<std::string> texts = columns(*row, getLang("not_on"));
  // Surplus fields are blanked, so a reused line keeps nothing old: three texts in four fields
  // leave the fourth empty. Surplus texts are dropped.
  for (std::size_t i = 0; i < itemsType.size(); ++i) itemsType[i]->setText(i < texts.size() ? texts[i] : "");
}
