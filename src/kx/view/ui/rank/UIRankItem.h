#pragma once
// One line of a ranking, three or four columns by its ranking; also the company's own line.

#include <memory>
#include <string>
#include <vector>

#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIText.h"

struct RankDB;

class UIRankItem : public UIBaseControl {
 public:
  Items<UIText> itemsType;

  const BindTable& bindTable() const override;
  // A RankDB shows the row; anything else hides it.
  void setData(rt::Any value) override;

  // The column texts of a row in the order of its ranking; names as typed, never markup.
  // `notOn` is what a rank below 1 shows.
  static std::vector<std::string> columns(const RankDB& row, const std::string& notOn);
};
