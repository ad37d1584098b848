/*
 * Makes a film's members reachable by their text names through a table built on the first call and
 * shared by later ones.
 */
#include "kx/proxy/vo/FilmVO.h"

const rt::FieldTable<FilmVO>& FilmVO::fields() {
  // The key is a plain string that the compiler cannot check against the member beside it: a
  // misspelt member fails to build, but a misspelt key or a row paired with another member of the
  // same type does not.
  static const rt::FieldTable<FilmVO> table{
      {"film_sn", &FilmVO::film_sn},
      {"player_id", &FilmVO::player_id},
      {"status", &FilmVO::status},
      {"status_time", &FilmVO::status_time},
      {"film_name", &FilmVO::film_name},
      {"film_type", &FilmVO::film_type},
      {"film_theme", &FilmVO::film_theme},
      {"is_epic", &FilmVO::is_epic},
      {"scenarist_sn", &FilmVO::scenarist_sn},
      {"scenarist", &FilmVO::scenarist},
      {"director_sn", &FilmVO::director_sn},
      {"director", &FilmVO::director},
      {"actor_sn", &FilmVO::actor_sn},
      {"actor", &FilmVO::actor},
      {"actor_appraisal", &FilmVO::actor_appraisal},
      {"actor_fans", &FilmVO::actor_fans},
      {"film_score", &FilmVO::film_score},
      {"screenplay_score", &FilmVO::screenplay_score},
      {"need_money", &FilmVO::need_money},
      {"award_prestige", &FilmVO::award_prestige},
      {"set_ratings", &FilmVO::set_ratings},
      {"set_need", &FilmVO::set_need},
      {"create_time", &FilmVO::create_time},
      {"ordinary_quantity", &FilmVO::ordinary_quantity},
      {"paramount_quantity", &FilmVO::paramount_quantity},
  };
  return table;
}
