/*
 * Lists the members of the plain showing first and then the two that this type adds.
 */
#include "kx/proxy/vo/FilmBroadcastSellVO.h"

const rt::FieldTable<FilmBroadcastSellVO>& FilmBroadcastSellVO::fields() {
  // Nothing is taken over from FilmBroadcastVO's own table: a field added to the base needs a row
  // here as well.
  static const rt::FieldTable<FilmBroadcastSellVO> table{
      {"broadcast_sn", &FilmBroadcastSellVO::broadcast_sn},
      {"player_id", &FilmBroadcastSellVO::player_id},
      {"film_sn", &FilmBroadcastSellVO::film_sn},
      {"street_building_id", &FilmBroadcastSellVO::street_building_id},
      {"gain", &FilmBroadcastSellVO::gain},
      {"event_time", &FilmBroadcastSellVO::event_time},
      {"company_name", &FilmBroadcastSellVO::company_name},
      {"film", &FilmBroadcastSellVO::film},
  };
  return table;
}
