#pragma once
// One company's sale in a slot of a machine, with the film it sells (from the reply's `film`).

#include <memory>
#include <string>

#include "kx/proxy/vo/FilmVO.h"
#include "kx/proxy/vo/GoodsSellVO.h"
#include "runtime/core/Record.h"

#define CD_LIST_SELL_VO_FIELDS(F) F(std::string, company_name)

struct CDListSellVO : GoodsSellVO {
  RT_RECORD_EXTENDS(CDListSellVO, GOODS_SELL_VO_FIELDS, CD_LIST_SELL_VO_FIELDS)
  std::shared_ptr<FilmVO> filmVO;
};
