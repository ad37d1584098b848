#pragma once
// A CD sale of the company with the selling company's name.

#include <cstdint>
#include <string>

#include "kx/proxy/vo/FilmSellVO.h"
#include "runtime/core/Record.h"

struct FilmProduceSellVO : FilmSellVO {
  std::string company_name;

  static const rt::FieldTable<FilmProduceSellVO>& fields();
};
