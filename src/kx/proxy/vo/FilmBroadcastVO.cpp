/*
 * Gives access to a showing's members by name; the table is constant, so one instance serves every
 * caller.
 */
#include "kx/proxy/vo/FilmBroadcastVO.h"

const rt::FieldTable<FilmBroadcastVO>& FilmBroadcastVO::fields() {
  static const rt::FieldTable<FilmBroadcastVO> table{
      {"broadcast_sn", &FilmBroadcastVO::broadcast_sn},
      {"player_id", &FilmBroadcastVO::player_id},
      {"film_sn", &FilmBroadcastVO::film_sn},
      {"street_building_id", &FilmBroadcastVO::street_building_id},
      {"gain", &FilmBroadcastVO::gain},
      {"event_time", &FilmBroadcastVO::event_time},
  };
  return table;
}
