/*
 * Builds the name-to-member table for this record once, on the first call, and hands out the same
 * table afterwards.
 */
#include "kx/proxy/vo/GoodsSellVO.h"

const rt::FieldTable<GoodsSellVO>& GoodsSellVO::fields() {
  // Names pair with members by hand here, independently of the header's list.
  static const rt::FieldTable<GoodsSellVO> table{
      {"sell_sn", &GoodsSellVO::sell_sn},       {"player_id", &GoodsSellVO::player_id},
      {"goods_sn", &GoodsSellVO::goods_sn},     {"street_building_id", &GoodsSellVO::street_building_id},
      {"shelf_id", &GoodsSellVO::shelf_id},     {"sell_quantity", &GoodsSellVO::sell_quantity},
      {"sell_speed", &GoodsSellVO::sell_speed}, {"event_time", &GoodsSellVO::event_time},
  };
  return table;
}
