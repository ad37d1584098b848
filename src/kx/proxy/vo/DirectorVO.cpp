/*
 * Maps text names to the members of a director through one shared table.
 */
#include "kx/proxy/vo/DirectorVO.h"

const rt::FieldTable<DirectorVO>& DirectorVO::fields() {
  // A function-local static is initialised once even when threads race for the first call, and
  // lives until the program ends, so callers may keep the reference.
  static const rt::FieldTable<DirectorVO> table{
      {"director_sn", &DirectorVO::director_sn},
      {"player_id", &DirectorVO::player_id},
      {"status", &DirectorVO::status},
      {"status_time", &DirectorVO::status_time},
      {"director_id", &DirectorVO::director_id},
      {"director_name", &DirectorVO::director_name},
      {"sex", &DirectorVO::sex},
      {"head_id", &DirectorVO::head_id},
      {"talent1", &DirectorVO::talent1},
      {"talent2", &DirectorVO::talent2},
      {"talent3", &DirectorVO::talent3},
      {"talent4", &DirectorVO::talent4},
      {"proficiency", &DirectorVO::proficiency},
      {"efficiency", &DirectorVO::efficiency},
  };
  return table;
}
