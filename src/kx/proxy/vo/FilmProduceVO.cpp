/*
 * Pairs each member of a burn with a text key spelled exactly like it, in a table created on first
 * use.
 */
#include "kx/proxy/vo/FilmProduceVO.h"

const rt::FieldTable<FilmProduceVO>& FilmProduceVO::fields() {
  static const rt::FieldTable<FilmProduceVO> table{
      {"produce_sn", &FilmProduceVO::produce_sn},
      {"player_id", &FilmProduceVO::player_id},
      {"film_sn", &FilmProduceVO::film_sn},
      {"produce_type", &FilmProduceVO::produce_type},
      {"produce_quantity", &FilmProduceVO::produce_quantity},
      {"event_time", &FilmProduceVO::event_time},
  };
  return table;
}
