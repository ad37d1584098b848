#pragma once
// A cinema showing with the showing company and the film as the server sends it.

#include <cstdint>
#include <string>

#include "kx/proxy/vo/FilmBroadcastVO.h"
#include "runtime/core/Record.h"

#define FILM_BROADCAST_SELL_VO_FIELDS(F) \
  F(std::string, company_name)           \
  F(rt::Value, film)

struct FilmBroadcastSellVO : FilmBroadcastVO {
  RT_RECORD_EXTENDS(FilmBroadcastSellVO, FILM_BROADCAST_VO_FIELDS, FILM_BROADCAST_SELL_VO_FIELDS)
};
