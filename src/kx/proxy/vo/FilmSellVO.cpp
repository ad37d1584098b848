/*
 * Provides the by-name table of a plain sale; FilmProduceSellVO repeats these rows in its own
 * table, so the two must be changed together.
 */
#include "kx/proxy/vo/FilmSellVO.h"

const rt::FieldTable<FilmSellVO>& FilmSellVO::fields() {
  static const rt::FieldTable<FilmSellVO> table{
      {"sell_sn", &FilmSellVO::sell_sn},       {"player_id", &FilmSellVO::player_id},
      {"film_sn", &FilmSellVO::film_sn},       {"street_building_id", &FilmSellVO::street_building_id},
      {"shelf_id", &FilmSellVO::shelf_id},     {"sell_quantity", &FilmSellVO::sell_quantity},
      {"sell_speed", &FilmSellVO::sell_speed}, {"event_time", &FilmSellVO::event_time},
  };
  return table;
}
