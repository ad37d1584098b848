/*
 * Describes a sale together with its company name in one flat table, so a reader need not consult
 * FilmSellVO's table as well.
 */
#include "kx/proxy/vo/FilmProduceSellVO.h"

const rt::FieldTable<FilmProduceSellVO>& FilmProduceSellVO::fields() {
  // The inherited members are named through the derived type, with company_name as the only
  // addition.
  static const rt::FieldTable<FilmProduceSellVO> table{
      {"sell_sn", &FilmProduceSellVO::sell_sn},
      {"player_id", &FilmProduceSellVO::player_id},
      {"film_sn", &FilmProduceSellVO::film_sn},
      {"street_building_id", &FilmProduceSellVO::street_building_id},
      {"shelf_id", &FilmProduceSellVO::shelf_id},
      {"sell_quantity", &FilmProduceSellVO::sell_quantity},
      {"sell_speed", &FilmProduceSellVO::sell_speed},
      {"event_time", &FilmProduceSellVO::event_time},
      {"company_name", &FilmProduceSellVO::company_name},
  };
  return table;
}
