#pragma once
// A cinema showing with the showing company and the film as the server sends it.

#include <cstdint>
#include <string>

#include "kx/proxy/vo/FilmBroadcastVO.h"
#include "runtime/core/Record.h"

struct FilmBroadcastSellVO : FilmBroadcastVO {
  std::string company_name;
  rt::Value film;

  static const rt::FieldTable<FilmBroadcastSellVO>& fields();
};
