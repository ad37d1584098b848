/*
 * Maps four column names to the stack's members in a table shared by all callers.
 */
#include "kx/proxy/vo/ItemVO.h"

const rt::FieldTable<ItemVO>& ItemVO::fields() {
  static const rt::FieldTable<ItemVO> table{
      {"item_sn", &ItemVO::item_sn},
      {"player_id", &ItemVO::player_id},
      {"item_id", &ItemVO::item_id},
      {"quantity", &ItemVO::quantity},
  };
  return table;
}
