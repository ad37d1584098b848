#pragma once
// A CD sale of the company with the selling company's name.

#include <cstdint>
#include <string>

#include "kx/proxy/vo/FilmSellVO.h"
#include "runtime/core/Record.h"

#define FILM_PRODUCE_SELL_VO_FIELDS(F) F(std::string, company_name)

struct FilmProduceSellVO : FilmSellVO {
  RT_RECORD_EXTENDS(FilmProduceSellVO, FILM_SELL_VO_FIELDS, FILM_PRODUCE_SELL_VO_FIELDS)
};
