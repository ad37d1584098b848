/*
 * Holds the scenarist's fourteen name-to-member links in a single table, created on the first call
 * to fields() and constant from then on.
 */
#include "kx/proxy/vo/ScenaristVO.h"

const rt::FieldTable<ScenaristVO>& ScenaristVO::fields() {
  // The string keys are not checked by the compiler; a misspelt one still builds.
  static const rt::FieldTable<ScenaristVO> table{
      {"scenarist_sn", &ScenaristVO::scenarist_sn},
      {"player_id", &ScenaristVO::player_id},
      {"status", &ScenaristVO::status},
      {"status_time", &ScenaristVO::status_time},
      {"scenarist_id", &ScenaristVO::scenarist_id},
      {"scenarist_name", &ScenaristVO::scenarist_name},
      {"sex", &ScenaristVO::sex},
      {"head_id", &ScenaristVO::head_id},
      {"talent1", &ScenaristVO::talent1},
      {"talent2", &ScenaristVO::talent2},
      {"talent3", &ScenaristVO::talent3},
      {"talent4", &ScenaristVO::talent4},
      {"proficiency", &ScenaristVO::proficiency},
      {"efficiency", &ScenaristVO::efficiency},
  };
  return table;
}
